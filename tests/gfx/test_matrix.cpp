#include "gfx/matrix.h"

#include <array>
#include <cmath>
#include <numbers>
#include <gtest/gtest.h>

namespace {

void ExpectMatrixNear(const float* a, const float* b)
{
    for (int i = 0; i < 16; ++i)
        EXPECT_NEAR(a[i], b[i], 1e-6f) << "element " << i;
}

const float kIdentity[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

using Vec4 = std::array<float, 4>;

// m x v, with row r, column c of m at 4c + r.
Vec4 Apply(const float* m, const Vec4& v)
{
    Vec4 out{};
    for (int r = 0; r < 4; ++r) {
        for (int c = 0; c < 4; ++c)
            out[r] += m[4 * c + r] * v[c];
    }
    return out;
}

}  // namespace

TEST(Matrix, IdentityIsNeutralInEitherOrder)
{
    float id[16];
    MatrixIdentity(id);
    ExpectMatrixNear(id, kIdentity);
    float m[16];
    for (int i = 0; i < 16; ++i)
        m[i] = static_cast<float>(i * 3 - 7);
    float out[16];
    MatrixMultiply(out, id, m);
    ExpectMatrixNear(out, m);
    MatrixMultiply(out, m, id);
    ExpectMatrixNear(out, m);
}

TEST(Matrix, MultiplyIsColumnMajor)
{
    // a translates by (1, 2, 3); b scales by 2: a x b applied to a point scales first.
    float a[16];
    float b[16];
    MatrixIdentity(a);
    MatrixIdentity(b);
    a[12] = 1;
    a[13] = 2;
    a[14] = 3;
    b[0] = b[5] = b[10] = 2;
    float out[16];
    MatrixMultiply(out, a, b);
    EXPECT_FLOAT_EQ(out[0], 2);
    EXPECT_FLOAT_EQ(out[12], 1);
    EXPECT_FLOAT_EQ(out[14], 3);
}

// a x b applied to a vector is b applied first, then a: every element of the
// product, for matrices whose every element differs.
TEST(Matrix, MultiplyAppliesTheRightMatrixFirst)
{
    float a[16];
    float b[16];
    for (int i = 0; i < 16; ++i) {
        a[i] = static_cast<float>(i + 1);
        b[i] = static_cast<float>((i * 7) % 16 - 5);
    }
    float out[16];
    MatrixMultiply(out, a, b);
    for (int c = 0; c < 4; ++c) {
        Vec4 unit{};
        unit[c] = 1;
        const Vec4 product = Apply(out, unit), composed = Apply(a, Apply(b, unit));
        for (int r = 0; r < 4; ++r)
            EXPECT_FLOAT_EQ(product[r], composed[r]) << "row " << r << ", column " << c;
    }
}

TEST(Matrix, RotateGivesIdentityForZeroAxisOrZeroAngle)
{
    float m[16];
    MatrixRotate(m, 1.0f, 0, 0, 0);
    ExpectMatrixNear(m, kIdentity);
    MatrixRotate(m, 0.0f, 0.3f, -2.0f, 5.0f);
    ExpectMatrixNear(m, kIdentity);
}

// A point (x, y, z, 1) goes to its turned place with w still 1: the rotation
// has no translation and no projective row.
TEST(Matrix, RotateTurnsCounterClockwiseAboutTheNormalisedAxis)
{
    struct Case {
        float angle, ax, ay, az;
        Vec4 point;
        Vec4 turned;
    };
    const float half = 1.5707963f, third = 2.0943951f;  // 90 and 120 degrees
    // clang-format off
    const Case cases[] = {
        {half, 0, 0, 1, {1, 0, 0, 1}, {0, 1, 0, 1}},   // x to y about z
        {half, 0, 0, 5, {1, 0, 0, 1}, {0, 1, 0, 1}},   // axis length does not matter
        {half, 1, 0, 0, {0, 1, 0, 1}, {0, 0, 1, 1}},   // y to z about x
        {half, 0, 1, 0, {0, 0, 1, 1}, {1, 0, 0, 1}},   // z to x about y
        {3.1415927f, 0, 1, 0, {1, 0, 0, 1}, {-1, 0, 0, 1}},
        // A third of a turn about the diagonal takes each axis to the next.
        {third, 1, 1, 1, {1, 0, 0, 1}, {0, 1, 0, 1}},
        {third, 2, 2, 2, {0, 1, 0, 1}, {0, 0, 1, 1}},
        {third, 1, 1, 1, {0, 0, 1, 1}, {1, 0, 0, 1}},
        {-third, 1, 1, 1, {0, 1, 0, 1}, {1, 0, 0, 1}},
        // A quarter turn about (2, 3, 6) / 7, whose parts all differ, takes
        // x, y and z to the columns of (4 -36 33, 48 9 4, -9 32 36) / 49.
        {half, 2, 3, 6, {1, 0, 0, 1}, {4.0f / 49, 48.0f / 49, -9.0f / 49, 1}},
        {half, 2, 3, 6, {0, 1, 0, 1}, {-36.0f / 49, 9.0f / 49, 32.0f / 49, 1}},
        {half, 2, 3, 6, {0, 0, 1, 1}, {33.0f / 49, 4.0f / 49, 36.0f / 49, 1}},
        {half, 2, 3, 6, {4, 6, 12, 1}, {4, 6, 12, 1}},  // a point on the axis stays
        {half, 0, 0, 1, {0, 0, 0, 1}, {0, 0, 0, 1}},   // the origin stays
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "angle " << c.angle << " about " << c.ax << "," << c.ay << "," << c.az);
        float m[16];
        MatrixRotate(m, c.angle, c.ax, c.ay, c.az);
        const Vec4 turned = Apply(m, c.point);
        for (int r = 0; r < 4; ++r)
            EXPECT_NEAR(turned[r], c.turned[r], 1e-5f) << "coordinate " << r;
    }
}

// DegToRad multiplies in double by the game's own 0.017453291681077746: pi / 180
// to single precision, and not the exact double pi / 180.
TEST(Matrix, DegToRadUsesTheGameConstant)
{
    EXPECT_EQ(static_cast<float>(DegToRad(1.0)), static_cast<float>(std::numbers::pi / 180));
    EXPECT_NE(DegToRad(1.0), std::numbers::pi / 180);
    struct Case {
        double degrees, radians;
    };
    const Case cases[] = {
        {1, 0.017453291681077746}, {180, 3.141592502593994}, {-90, -1.570796251296997}, {0, 0},
        {1e6, 17453.291681077746},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DegToRad(c.degrees), c.radians) << c.degrees;
}
