// Swimming: movement, direction flags, the swim box and its walls, the turn
// toward the target heading (the bend, and the turn at an x wall), wandering,
// the swim style, the hit box and the drift.
#include "fish/fish_model.h"

#include "gfx/matrix.h"
#include "platform/crt.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace {

constexpr float kDegToRad = 0.017453292f;

bool In(float v, float lo, float hi) { return v >= lo && v <= hi; }

// The headings that move a fish toward falling x.
bool FacesFallingX(float h) { return In(h, 0, 90) || In(h, 270, 360) || In(h, -90, 0) || In(h, -360, -270); }

// The headings that move a fish toward rising z.
bool FacesRisingZ(float h) { return In(h, 0, 180) || In(h, -360, -180); }

// Whether the fish met an x wall in its last KeepInSwimBox, which flipped
// its target heading: it then turns round where it is.
bool AtAnXWall(const CFishModel& fish) { return fish.m_nWallState == 1 || fish.m_nWallState == 2; }

}  // namespace

void CFishModel::Move()
{
    if (m_fHeading > 360.0f)
        m_fHeading = 180.0f;
    else if (m_fHeading < -360.0f)
        m_fHeading = -180.0f;
    UpdateDirFlags();
    // Turning away from an x wall: hold still until the heading has come round.
    if (std::fabs(m_fHeading - m_nTargetHeading) > 15.0f && AtAnXWall(*this))
        return;

    const float h = m_fHeading * kDegToRad;
    const float p = m_fPitch * kDegToRad;
    const float dx = std::fabs(std::cos(h) * m_fSpeed);
    if (m_bDir[0]) {
        if (m_nWallState != 1)
            m_fPos[0] -= dx;
    } else if (m_nWallState != 2) {
        m_fPos[0] += dx;
    }
    const float dz = std::fabs(std::sin(h) * m_fSpeed);
    if (m_bDir[5]) {
        if (m_nWallState != 4)
            m_fPos[2] += dz;
    } else if (m_nWallState != 3) {
        m_fPos[2] -= dz;
    }
    m_fPos[1] += std::sin(p) * m_fSpeed;
    KeepInSwimBox();
}

void CFishModel::UpdateDirFlags()
{
    std::fill(std::begin(m_bDir), std::end(m_bDir), BYTE{0});
    const float target = static_cast<float>(m_nTargetHeading);
    m_bDir[FacesFallingX(m_fHeading) ? 0 : 1] = 1;
    m_bDir[FacesRisingZ(m_fHeading) ? 5 : 4] = 1;
    m_bDir[2] = m_fShownPitch > 0.0f;
    m_bDir[3] = m_fShownPitch < 0.0f;
    m_bDir[FacesFallingX(target) ? 6 : 7] = 1;   // which x wall is armed
    m_bDir[FacesRisingZ(target) ? 11 : 10] = 1;  // which z wall is armed
    m_bDir[8] = m_fPitch > 0.0f;
    m_bDir[9] = m_fPitch < 0.0f;
}

void CFishModel::KeepInSwimBox()
{
    const float xMin = m_fSwimBox[0], xMax = m_fSwimBox[1];
    const float yTop = m_fSwimBox[2], yBottom = m_fSwimBox[3], zLimit = m_fSwimBox[4];
    float* pos = m_fPos;
    m_nWallState = 0;
    if (pos[0] < xMin && m_bDir[6]) {
        TurnHeading(0.0f, false, 1);
        pos[0] = xMin + 2.0f;
        m_nWallState = 1;
    }
    if (pos[0] > xMax && m_bDir[7]) {
        TurnHeading(0.0f, false, 1);
        pos[0] = xMax - 2.0f;
        m_nWallState = 2;
    }
    if (pos[2] < 2.0f * zLimit + 10.0f)
        ApproachSpeed(0.01f, 0.1f);
    if (pos[2] < 2.0f * zLimit && m_bDir[10]) {
        TurnHeading(0.0f, false, 2);
        pos[2] = 2.0f * zLimit;
        m_nWallState = 3;
    }
    if (pos[2] > zLimit - 10.0f)
        ApproachSpeed(0.01f, 0.1f);
    if (pos[2] > zLimit && m_bDir[11]) {
        TurnHeading(0.0f, true, 2);
        pos[2] = zLimit;
        m_nWallState = 4;
    }
    if (pos[1] >= yTop) {
        TurnPitch(0.0f, false, 3);
        pos[1] = yTop;
        m_nWallState = 5;
        ApproachSpeed(0.1f, 0.025f);
    }
    if (pos[1] <= yBottom) {
        TurnPitch(0.0f, true, 3);
        pos[1] = yBottom;
        m_nWallState = 6;
        ApproachSpeed(0.1f, 0.025f);
    }
}

// ---- the turn toward the target heading ----
// A fish turns by its bend: the head steps toward the target heading and the
// segments trail it, then catch up. At an x wall it comes round at once.

namespace {

// Degrees the head moves at a heading step where the class's rule sets none.
constexpr float kHeadingStep = 20.0f;

// Degrees the head moves toward `target` at a heading step.
float HeadingStep(const CFishModel& fish, float target)
{
    const BendRule& rule = fish.Class().bend;
    float step = kHeadingStep;
    if (rule.stepBySize) {
        const float t = std::fabs(target);
        step = t >= 10.0f ? 10.0f : t >= 5.0f ? 3.0f : 1.0f;
    }
    if (fish.m_bNoWander && rule.noWanderStep > 0.0f)
        step = rule.noWanderStep;
    if (rule.wallStepIsTarget && AtAnXWall(fish))
        step = target;
    return step;
}

// The turn at an x wall: the head and every segment on the target at once.
void TurnRoundAtTheWall(CFishModel& fish, float* out, int n, float target)
{
    std::fill(out, out + n, target);
    std::fill(fish.m_nBendAngle, fish.m_nBendAngle + n, static_cast<int>(target));
    fish.m_fHeading = static_cast<float>(fish.m_nTargetHeading);
}

}  // namespace

void CFishModel::ComputeBendToHeading(float* out, int n, float target)
{
    n = std::clamp(n, 0, kFishMaxSegments);  // one entry per segment angle, no more
    const BendRule& rule = m_pClass->bend;
    if (std::fabs(m_fLastTarget - m_nTargetHeading) > 0.01f) {  // a new turn
        m_bBendReached = 0;
        m_bBendSettled = 0;
        m_fLastTarget = target;
    }
    crt::rand();

    // The head steps on every third call.
    if (m_nBendCounter++ > 1) {
        m_nBendCounter = 0;
        if (!m_bBendReached) {
            const float step = HeadingStep(*this, target);
            m_fHeading = m_fHeading < target ? std::min(m_fHeading + step, target)
                                             : std::max(m_fHeading - step, target);
        }
        if (static_cast<int>(m_fHeading - target) == 0)
            m_bBendReached = 1;
    }

    // Turning: segment i trails the head by the lag; a head already on the
    // target shows the target all along (it has just come round at a wall).
    if (!m_bBendReached) {
        for (int i = 0; i < n; ++i) {
            if (m_fHeading < target)
                out[i] = m_fHeading - rule.lag * i;
            else if (m_fHeading > target)
                out[i] = m_fHeading + rule.lag * i;
            else
                out[i] = m_fHeading;
            m_nBendAngle[i] = static_cast<int>(out[i]);
        }
        if (AtAnXWall(*this))
            TurnRoundAtTheWall(*this, out, n, target);
        return;
    }

    // Reached: the segments catch up.
    if (!m_bBendSettled) {
        crt::rand();
        const float step = m_bNoWander && rule.noWanderSettleStep > 0.0f ? rule.noWanderSettleStep : rule.settleStep;
        bool moved = false;
        for (int i = 0; i < n; ++i) {
            int& a = m_nBendAngle[i];
            if (a < target) {
                a = static_cast<int>(std::min(a + step, target));
                moved = true;
            } else if (a > target) {
                a = static_cast<int>(std::max(a - step, target));
                moved = true;
            }
        }
        if (!moved)
            m_bBendSettled = 1;
    }
    for (int i = 0; i < n; ++i)
        out[i] = static_cast<float>(m_nBendAngle[i]);
}

void CFishModel::Wander()
{
    if (m_nSwimState != 8 || m_bBusy || m_bNoWander)
        return;
    if (m_nWanderTimer++ <= 300)
        return;
    m_nWanderTimer = crt::rand() % 150;
    const float target = static_cast<float>(crt::rand() % 4 + 1) * 0.1f;
    ApproachSpeed(0.05f, target);
    if (std::fabs(m_fHeading - m_nTargetHeading) < 0.01f) {  // the last turn is complete
        TurnHeading(0.0f, false, 0);
        TurnPitch(0.0f, false, 0);
    }
    m_bStroke = !m_bStroke;
    if (m_nWanderTimer > 50)
        m_fSpeed = static_cast<float>(crt::rand() % 2) * 0.01f + 0.025f;
    SetSwimStyle(target, 0.0f, 0.0f, m_bStroke);
}

void CFishModel::SetSwimStyle(float targetSpeed, float, float, BYTE stroke)
{
    m_bStroke = stroke;
    if (m_pClass->swimStyleDraws)
        crt::rand();
    const float m = targetSpeed >= 0.05f ? 1.5f : 1.0f;
    for (const SwimStyleRow& row : m_pClass->swimStyle) {
        FishWave& w = m_Wave[row.block];
        w.waveNumber = row.waveNumber;
        w.amplitude = row.amplitudeTimesM ? m * row.amplitude : row.amplitude;
        w.phaseStep = row.stepTimesM ? m * row.phaseStep : row.phaseStep;
    }
}

void CFishModel::SetSwimBox(float xMin, float xMax, float yTop, float yBottom, float zLimit, float z6)
{
    m_fSwimBox[0] = xMin;
    m_fSwimBox[1] = xMax;
    m_fSwimBox[2] = yTop + 10.0f;
    m_fSwimBox[3] = yBottom + 5.0f;
    m_fSwimBox[4] = zLimit;
    m_fSwimBox[5] = z6;
    SetBodyDims();
}

void CFishModel::SetBodyDims()
{
    std::copy(m_pClass->bodyDims, m_pClass->bodyDims + 3, m_fBodyDims);
    if (const FishBoxStart* start = m_pClass->boxStart) {
        std::copy(std::begin(start->hitBox), std::end(start->hitBox), m_fHitBox);
        m_fOuterBox[0] = start->outerBox;
        std::copy(start->axisEnds, start->axisEnds + 3, m_fFrontCorner);
        std::copy(start->axisEnds + 3, start->axisEnds + 6, m_fBackCorner);
        std::copy(std::begin(start->subBox), std::end(start->subBox), m_fSubBox);
    }
    m_bBusy = 0;
}

void CFishModel::UpdateHitBox()
{
    const float length = m_nSize * m_fBodyDims[0];
    const float width = m_nSize * m_fBodyDims[1];
    const float height = m_nSize * m_fBodyDims[2];
    const double p = DegToRad(m_fPitch);
    const double t = DegToRad(m_nTargetHeading);
    const float a = static_cast<float>(std::fabs(std::sin(p)) * length / 2);
    const float b = static_cast<float>(std::fabs(std::sin(t)) * length / 2);
    const float c = static_cast<float>(std::fabs(std::cos(t) * std::cos(p)) * length / 2);
    const float x = m_fPos[0], y = m_fPos[1], z = m_fPos[2];

    const float sx = m_bDir[0] ? -c : c;  // toward the front
    const float sy = m_bDir[2] ? a : -a;
    const float sz = m_bDir[4] ? -b : b;
    m_fFrontCorner[0] = x + sx;
    m_fFrontCorner[1] = y + sy;
    m_fFrontCorner[2] = z + sz;
    m_fBackCorner[0] = x - sx;
    m_fBackCorner[1] = y - sy;
    m_fBackCorner[2] = z - sz;

    const float halfY = std::max(a, static_cast<float>(std::fabs(std::cos(p)) * height / 2));
    const float halfZ = std::max(b, static_cast<float>(std::fabs(std::cos(t)) * width / 2));
    const float box[6] = {x + c, x - c, y + halfY, y - halfY, z + halfZ, z - halfZ};
    const float grow[3] = {length / 2, height / 4, width / 4};
    for (int i = 0; i < 6; ++i) {
        m_fHitBox[i] = box[i];
        m_fOuterBox[i] = box[i] + (i % 2 == 0 ? grow[i / 2] : -grow[i / 2]);
    }
}

bool CFishModel::IsInDepthBand() const
{
    const float z = m_fPos[2];
    return z > -90.0f && z < -60.0f && z != -75.0f;
}

void CFishModel::Drift()
{
    m_fDrift += m_fPitch > 0.0f ? m_fDriftStep : -m_fDriftStep;
    if (crt::rand() % 10 == 0)
        m_fDrift += 2.0f * m_fDriftStep;
    if (crt::rand() % 10 == 1)
        m_fDrift -= 2.0f * m_fDriftStep;
    m_fDrift = std::clamp(m_fDrift, -m_fDriftLimit, m_fDriftLimit);
}

void CFishModel::EaseShownPitch()
{
    if (m_fShownPitch < m_fPitch)
        m_fShownPitch += 1.0f;
    if (m_fShownPitch > m_fPitch)
        m_fShownPitch -= 1.0f;
}
