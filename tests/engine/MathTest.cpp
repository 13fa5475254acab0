#include <gtest/gtest.h>

#include "engine/Math.h"

namespace engine {
namespace {

constexpr float TOLERANCE = 1e-4f;

void ExpectNear(Vector3 actual, Vector3 expected) {
  EXPECT_NEAR(actual.x, expected.x, TOLERANCE);
  EXPECT_NEAR(actual.y, expected.y, TOLERANCE);
  EXPECT_NEAR(actual.z, expected.z, TOLERANCE);
}

struct EulerCase {
  Vector3 degrees;
  Vector3 right;  // where (1, 0, 0) ends up
};

class EulerOrder : public ::testing::TestWithParam<EulerCase> {};

// z first, then x, then y.
TEST_P(EulerOrder, AppliesZThenXThenY) {
  ExpectNear(Quaternion::Euler(GetParam().degrees) * Vector3(1, 0, 0), GetParam().right);
}

INSTANTIATE_TEST_SUITE_P(Angles, EulerOrder,
                         ::testing::Values(EulerCase{{0, 0, 90}, {0, 1, 0}},
                                           EulerCase{{0, 90, 0}, {0, 0, -1}},
                                           EulerCase{{90, 0, 90}, {0, 0, 1}},
                                           EulerCase{{0, 90, 90}, {0, 1, 0}},
                                           EulerCase{{90, 90, 0}, {0, 0, -1}}));

class EulerRoundTrip : public ::testing::TestWithParam<Vector3> {};

TEST_P(EulerRoundTrip, GivesAnglesThatMakeTheSameRotation) {
  const Quaternion q = Quaternion::Euler(GetParam());
  const Vector3 angles = q.EulerAngles();
  for (float a : {angles.x, angles.y, angles.z}) {
    EXPECT_GE(a, 0);
    EXPECT_LT(a, 360);
  }
  const Quaternion back = Quaternion::Euler(angles);
  for (Vector3 v : {Vector3(1, 0, 0), Vector3(0, 1, 0), Vector3(0, 0, 1)}) ExpectNear(back * v, q * v);
}

INSTANTIATE_TEST_SUITE_P(Angles, EulerRoundTrip,
                         ::testing::Values(Vector3(0, 0, 0), Vector3(0, 0, 30), Vector3(0, 0, -30),
                                           Vector3(10, 20, 30), Vector3(-45, 170, 300), Vector3(90, 30, 0),
                                           Vector3(-90, 0, 45), Vector3(89.9f, 10, 10)));

TEST(Quaternions, UndoARotationWithTheInverse) {
  const Quaternion q = Quaternion::Euler({10, 20, 30});
  ExpectNear(q.Inverse() * (q * Vector3(1, 2, 3)), {1, 2, 3});
  ExpectNear(Quaternion::AngleAxis(90, {0, 0, 2}) * Vector3(1, 0, 0), {0, 1, 0});
  ExpectNear(Quaternion::AngleAxis(90, {0, 0, 0}) * Vector3(1, 0, 0), {1, 0, 0});
}

TEST(Matrices, InvertAnAffineTransform) {
  const Matrix4x4 m = Matrix4x4::TRS({1, 2, 3}, Quaternion::Euler({0, 0, 90}), {2, 3, 1});
  ExpectNear(m.MultiplyPoint({1, 0, 0}), {1, 4, 3});
  ExpectNear(m.MultiplyVector({1, 0, 0}), {0, 2, 0});
  ExpectNear(m.InverseAffine().MultiplyPoint(m.MultiplyPoint({4, 5, 6})), {4, 5, 6});
  ExpectNear((m * m.InverseAffine()).MultiplyPoint({7, 8, 9}), {7, 8, 9});
  const Matrix4x4 flat = Matrix4x4::TRS({1, 2, 3}, Quaternion::Identity(), {0, 1, 1});
  ExpectNear(flat.InverseAffine().MultiplyPoint({7, 8, 9}), {7, 8, 9});
}

TEST(Vectors, NormalizeOnlyVectorsWithADirection) {
  ExpectNear(Vector3(3, 0, 4).Normalized(), {0.6f, 0, 0.8f});
  EXPECT_EQ(Vector3(1e-7f, 0, 0).Normalized(), Vector3());
  EXPECT_EQ(Vector2(0, 0).Normalized(), Vector2());
  ExpectNear(Vector3::Cross({1, 0, 0}, {0, 1, 0}), {0, 0, 1});
  ExpectNear(Vector3::Lerp({0, 0, 0}, {2, 4, 6}, 1.5f), {2, 4, 6});
}

struct RoundCase {
  float value;
  int rounded;
};

class RoundToInt : public ::testing::TestWithParam<RoundCase> {};

TEST_P(RoundToInt, RoundsHalvesToEven) {
  EXPECT_EQ(Mathf::RoundToInt(GetParam().value), GetParam().rounded);
}

INSTANTIATE_TEST_SUITE_P(Values, RoundToInt,
                         ::testing::Values(RoundCase{0.5f, 0}, RoundCase{1.5f, 2}, RoundCase{2.5f, 2},
                                           RoundCase{-0.5f, 0}, RoundCase{-1.5f, -2}, RoundCase{-2.5f, -2},
                                           RoundCase{2.4f, 2}, RoundCase{2.6f, 3}, RoundCase{-2.6f, -3}));

TEST(Mathf, WrapsAndClampsAsTheGameExpects) {
  EXPECT_FLOAT_EQ(Mathf::Repeat(7.5f, 3), 1.5f);
  EXPECT_FLOAT_EQ(Mathf::Repeat(-1, 3), 2);
  EXPECT_FLOAT_EQ(Mathf::PingPong(4, 3), 2);
  EXPECT_FLOAT_EQ(Mathf::DeltaAngle(350, 10), 20);
  EXPECT_FLOAT_EQ(Mathf::DeltaAngle(10, 350), -20);
  EXPECT_FLOAT_EQ(Mathf::MoveTowards(0, 10, 3), 3);
  EXPECT_FLOAT_EQ(Mathf::MoveTowards(9, 10, 3), 10);
  EXPECT_FLOAT_EQ(Mathf::MoveTowards(0, -10, 3), -3);
  EXPECT_FLOAT_EQ(Mathf::InverseLerp(2, 4, 3), 0.5f);
  EXPECT_FLOAT_EQ(Mathf::InverseLerp(2, 2, 3), 0);
  EXPECT_FLOAT_EQ(Mathf::Lerp(0, 10, 2), 10);
  EXPECT_FLOAT_EQ(Mathf::LerpUnclamped(0, 10, 2), 20);
  EXPECT_FLOAT_EQ(Mathf::SmoothStep(0, 1, 0.5f), 0.5f);
  EXPECT_EQ(Mathf::Clamp(5, 0, 3), 3);
  EXPECT_FLOAT_EQ(Mathf::Clamp01(-1), 0);
  EXPECT_EQ(Mathf::Sign(0), 1);
  EXPECT_EQ(Mathf::Sign(-0.1f), -1);
  EXPECT_EQ(Mathf::FloorToInt(-1.5f), -2);
  EXPECT_EQ(Mathf::CeilToInt(-1.5f), -1);
  EXPECT_TRUE(Mathf::Approximately(1.0f, 1.0f + 1e-7f));
  EXPECT_FALSE(Mathf::Approximately(1.0f, 1.001f));
}

TEST(Colors, BlendChannelByChannel) {
  EXPECT_EQ(Color::Lerp(Color::black(), Color::white(), 0.5f), Color(0.5f, 0.5f, 0.5f, 1));
  EXPECT_EQ(Color::Hex(0xFF8000), Color(1, 128.0f / 255.0f, 0, 1));
}

}  // namespace
}  // namespace engine
