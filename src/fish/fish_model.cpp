/*
 * Implements the behaviour every fish class shares on one CFishModel. The constructor copies the
 * class's wave blocks and defaults, then applies its random draws. Small operations turn, resize
 * and speed the fish within fixed ranges. DrawFrame runs the per-frame order: the plan's wave
 * arrays are computed into a frame, the fish optionally drifts, StandUp pushes and orients the
 * matrix, the fish optionally wanders, the parts are drawn, the fish moves, its hit box is
 * refreshed and the matrix is popped. The FishClass held by m_pClass must outlive the model.
 */
#include "fish/fish_model.h"

#include "gfx/matrix.h"
#include "gfx/vertex_sink.h"
#include "platform/crt.h"

#include <GL/glew.h>

#include <algorithm>
#include <cmath>

CFishModel::CFishModel(const FishClass& fishClass) : m_pClass(&fishClass)
{
    std::copy(fishClass.waves.begin(), fishClass.waves.end(), m_Wave);
    m_nSize = fishClass.size;
    m_fSpeed = fishClass.speed;
    m_fPitch = fishClass.pitch;
    std::copy(fishClass.bodyDims, fishClass.bodyDims + 3, m_fBodyDims);
    // Each draw consumes exactly one crt::rand() value, kDiscard included, so the list's order
    // decides which random number lands in which field; for kind L the counters of blocks 2 and 3
    // take the first two values mod 15 and the wander timer the third mod 200.
    for (const RandDraw& d : fishClass.draws) {
        const int r = crt::rand() % d.modulus;
        switch (d.what) {
        case RandDraw::kPitch: m_fPitch = static_cast<float>(r); break;
        case RandDraw::kCounter: m_Wave[d.block].counter = r; break;
        case RandDraw::kWanderTimer: m_nWanderTimer = r; break;
        case RandDraw::kDiscard: break;
        }
    }
}

void CFishModel::SetPartRotation(float angleDeg, float ax, float ay, float az)
{
    // Degrees become radians here, so 90 gives about 1.5708; the result replaces m_fPartMatrix, so
    // later vertices get this rotation alone.
    MatrixRotate(m_fPartMatrix, static_cast<float>(angleDeg * 3.14159265358979323846 / 180.0), ax, ay, az);
}

void CFishModel::ApproachSpeed(float step, float target)
{
    if (!m_pClass->approachesSpeed)
        return;
    // Both comparisons run in turn, so a step that overshoots is taken back: at 0.045 toward 0.05
    // with step 0.01 the speed goes to 0.055 and then back to 0.045.
    if (m_fSpeed < target)
        m_fSpeed += step;
    if (m_fSpeed > target)
        m_fSpeed -= step;
    m_fSpeed = std::max(0.025f, std::min(0.05f, m_fSpeed));
}

void CFishModel::TurnHeading(float, bool, int mode)
{
    if (mode == 0) {
        // Mode 0 draws headingDraws numbers and keeps only the last; its low bit picks 180, and
        // with no draws r stays 0, giving heading 0.
        int r = 0;
        for (int i = 0; i < m_pClass->headingDraws; ++i)
            r = crt::rand();
        m_nTargetHeading = (r & 1) ? 180 : 0;
    } else if (mode == 1 && (m_nTargetHeading == 0 || m_nTargetHeading == 180)) {
        m_nTargetHeading = 180 - m_nTargetHeading;
    }
    // Mode 1 flips only the exact values 0 and 180; the clamp also pulls a heading set elsewhere
    // back into 0..180.
    m_nTargetHeading = std::clamp(m_nTargetHeading, 0, 180);
}

void CFishModel::TurnPitch(float step, bool up, int mode)
{
    switch (mode) {
    case 7:
        // The step is refused when either direction would pass 90 degrees, whichever way up asks
        // for; a whole-degree class then drops the fraction toward zero.
        if (m_fPitch + step > 90.0f || m_fPitch - step < -90.0f)
            return;
        m_fPitch += up ? step : -step;
        if (m_pClass->wholeDegreePitch)
            m_fPitch = std::trunc(m_fPitch);
        break;
    case 0: {
        // r is 15..29 and always pushes toward level: pitch 20 with r 25 gives -5, while pitch 0
        // gets +r.
        const int r = 15 + crt::rand() % 15;
        m_fPitch += m_fPitch > 0.0f ? -r : r;
        break;
    }
    case 3: m_fPitch = -m_fPitch; break;
    case 5: m_fPitch += up ? 1.0f : -1.0f; break;
    default: break;
    }
    // Every mode, including one that changed nothing, ends in -45..45, narrower than the 90-degree
    // test of mode 7.
    m_fPitch = std::clamp(m_fPitch, -45.0f, 45.0f);
}

void CFishModel::ChangeSize(float amount, bool grow)
{
    // The float sum is truncated toward zero: size 5 grown by 1.5 is 6.5, stored as 6, before the
    // clamp to 4..8.
    m_nSize = static_cast<int>(grow ? m_nSize + amount : m_nSize - amount);
    m_nSize = std::clamp(m_nSize, 4, 8);
}

void CFishModel::DrawFrame(int variant)
{
    const FishClass& c = *m_pClass;
    // A hit fish of such a class skips the whole frame, Move included, and pushes nothing, so
    // nothing is popped.
    if (c.skipsWhenHit && m_bHit)
        return;
    // Stored before beforePlan and the plan run, which read the variant through m_nDrawVariant.
    m_nDrawVariant = variant;
    if (c.beforePlan)
        c.beforePlan(*this);
    FishFrame frame;
    ComputeWaves(frame);
    if (c.drift)
        Drift();
    StandUp();
    if (c.wanders)
        Wander();
    DrawParts(frame);
    Move();
    UpdateHitBox();
    // Pops the matrix StandUp pushed; StandUp pushes on every path, its early return included.
    glPopMatrix();
}

void CFishModel::ComputeWaves(FishFrame& frame)
{
    // Generators run in plan order, so a later one can read an array an earlier one wrote this
    // frame.
    for (const WaveGen& gen : m_pClass->plan)
        if (!InVariants(gen.skipVariants, m_nDrawVariant))
            ComputeWave(gen, frame[gen.array], gen.count);
}

void CFishModel::StandUp()
{
    const FishClass& c = *m_pClass;
    glPushMatrix();
    if (c.whiteFirst)
        VertexSink().Color(1.0f, 1.0f, 1.0f);
    glRotatef(-90.0f, 1.0f, 0.0f, 0.0f);  // the mesh's z axis up
    if (c.extraYaw != 0.0f)
        glRotatef(c.extraYaw, 0.0f, 0.0f, 1.0f);
    if (c.tilt == FishTilt::None)
        return;
    // The shown pitch eases first, then tilts the model about the horizontal axis perpendicular to
    // the heading.
    EaseShownPitch();
    float sinH, cosH;
    HeadingSinCos(sinH, cosH);
    glRotatef(-m_fShownPitch, sinH, -cosH, 0.0f);
}

void CFishModel::HeadingSinCos(float& sinH, float& cosH) const
{
    const FishClass& c = *m_pClass;
    if (c.degreeInDouble) {
        // With degreeInDouble the product and the sine and cosine are taken in double and then
        // narrowed; otherwise all in float, which can differ in the last bits.
        const double h = m_fHeading * c.degree;
        sinH = static_cast<float>(std::sin(h));
        cosH = static_cast<float>(std::cos(h));
    } else {
        const float h = m_fHeading * static_cast<float>(c.degree);
        sinH = std::sin(h);
        cosH = std::cos(h);
    }
}

void CFishModel::DrawParts(const FishFrame& frame)
{
    const FishClass& c = *m_pClass;
    const int v = m_nDrawVariant;
    // Variants 0..31 are tested against the drawnVariants set; any other value is decided by
    // otherVariantsDraw alone.
    if (!(v >= 0 && v < 32 ? InVariants(c.drawnVariants, v) : c.otherVariantsDraw))
        return;
    // The first program whose set holds v runs its steps in order and returns, skipping the
    // variant scales and the default part list.
    for (const VariantProgram& program : c.programs) {
        if (!InVariants(program.variants, v))
            continue;
        for (const DrawStep& step : program.steps) {
            switch (step.op) {
            case DrawStep::kPart: DrawGridPart(c.parts[step.part], frame); break;
            case DrawStep::kPush: glPushMatrix(); break;
            case DrawStep::kPop: glPopMatrix(); break;
            case DrawStep::kScale: glScalef(step.x, step.y, step.z); break;
            case DrawStep::kRotate: glRotatef(step.angle, step.x, step.y, step.z); break;
            }
        }
        return;
    }
    // Scales stay on the current matrix until DrawFrame's final pop, so they apply to every part
    // drawn after them.
    for (const VariantScale& s : c.scales)
        if (s.variant == v)
            glScalef(s.x, s.y, s.z);
    for (const GridPart& part : c.parts)
        if (!HiddenInVariant(part, v))
            DrawGridPart(part, frame);
}
