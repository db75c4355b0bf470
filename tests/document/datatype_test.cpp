// The data type and the angle unit of the document: chosen, kept in the
// settings, and for the conversions the angles multiplied.
#include <gtest/gtest.h>

#include <cmath>

#include "core/commands.h"
#include "document/datatype.h"
#include "process/scale.h"
#include "tests/process/graphs.h"

namespace {

TEST(DataTypeTest, TheChoiceIsTheDocumentsAndTheSettings) {
  Document d;
  Fill(d.graph, {P(1, 2)});
  // Both types are chosen in turn, so at least one pass really changes the type, whichever the
  // document started with.
  for (WPARAM type : {WPARAM{kPolarData}, WPARAM{kRectData}}) {
    const Outcome told = SetDataType(d, type);
    EXPECT_TRUE(told.ok);
    EXPECT_TRUE(told.messages.empty());
    EXPECT_EQ(d.wData, type);
    EXPECT_EQ(d.ini.getdata(), static_cast<int>(type));
  }
  ExpectPoints(d.graph, {P(1, 2)}, "no number changes");
  // The type only says how the numbers are read, so choosing it leaves nothing to save.
  EXPECT_EQ(d.bNeedSave, 0);
}

// A degree is pi / 180 radians.
TEST(AngleUnitTest, DegreesAndRadiansSetTheRadiansPerUnit) {
  // Choosing a unit reinterprets the angles: x stays 1, first one radian and then one degree. Only
  // ConvertAngleUnit changes the numbers.
  Document d;
  Fill(d.graph, {P(1, 2)});
  EXPECT_TRUE(SetAngleUnit(d, IDM_RADIANS).messages.empty());
  EXPECT_EQ(d.degree, 1.0f);
  EXPECT_EQ(d.ini.getdeg(), IDM_RADIANS);
  EXPECT_TRUE(SetAngleUnit(d, IDM_DEGREES).messages.empty());
  EXPECT_FLOAT_EQ(d.degree, static_cast<float>(std::acos(-1.0) / 180));
  EXPECT_EQ(d.ini.getdeg(), IDM_DEGREES);
  ExpectPoints(d.graph, {P(1, 2)}, "no number changes");
  EXPECT_EQ(d.bNeedSave, 0);
}

TEST(AngleUnitTest, ConversionsMultiplyTheAnglesAndChooseTheUnit) {
  Document d;
  Fill(d.graph, {P(1, 2, 3), P(-0.5f, 4, 5)});
  d.degree = 1;
  const Outcome toDegrees = ConvertAngleUnit(d, kRadiansToDegrees, IDM_DEGREES);
  EXPECT_TRUE(toDegrees.ok);
  EXPECT_TRUE(toDegrees.messages.empty());
  // About 57.29578, so the angles 1 and -0.5 become 57.29578 and -28.64789, while y and z must
  // stay. The radians per unit become the inverse, about 0.01745.
  const float perRadian = static_cast<float>(180 / std::acos(-1.0));
  ExpectPoints(d.graph, {P(perRadian, 2, 3), P(-0.5f * perRadian, 4, 5)}, "to degrees");
  EXPECT_FLOAT_EQ(d.degree, 1 / perRadian);
  EXPECT_EQ(d.ini.getdeg(), IDM_DEGREES);
  EXPECT_EQ(d.bNeedSave, 1);
  const Outcome back = ConvertAngleUnit(d, kDegreesToRadians, IDM_RADIANS);
  EXPECT_TRUE(back.ok);
  ExpectPoints(d.graph, {P(1, 2, 3), P(-0.5f, 4, 5)}, "back to radians");
  // Compared exactly: the unit has to be 1 itself, not a product of two rounded factors.
  EXPECT_EQ(d.degree, 1.0f);
}

// The unit is still chosen and kept in the settings, but with no angle multiplied the document
// does not need saving.
TEST(AngleUnitTest, ConvertingNoPointsIsNoChange) {
  Document d;
  EXPECT_TRUE(ConvertAngleUnit(d, kRadiansToDegrees, IDM_DEGREES).ok);
  EXPECT_EQ(d.ini.getdeg(), IDM_DEGREES);
  EXPECT_EQ(d.bNeedSave, 0);
}

}  // namespace
