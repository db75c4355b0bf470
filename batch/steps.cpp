#include "batch/steps.h"

#include "batch/words.h"
#include "core/commands.h"
#include "platform/messages.h"
#include "resources/scalebox.h"
#include "window/program.h"
#include "window/resampledialog.h"

namespace {

// The "Scale To..." dialog's fields: x min, x max, y min, y max, z min, z max.
const std::vector<int> kScaleToFields = {kScaleFirstField,     kScaleFirstField + 1, kScaleFirstField + 2,
                                        kScaleFirstField + 3, kScaleFirstField + 4, kScaleFirstField + 5};

const StepRow* FindRow(const std::string& name) {
  for (const StepRow& row : StepTable())
    if (name == row.name) return &row;
  return nullptr;
}

}  // namespace

const std::vector<StepRow>& StepTable() {
  static const std::vector<StepRow> table = {
      {"sort", IDM_AUTOSORT, "Autosort on: sort by x now and after every later change", nullptr, {}, "", 0, &Program::bAutoSort},
      {"resample-min", IDM_RESAMPLEMIN, "resample at the smallest x step"},
      {"resample-step", IDM_RESAMPLEDELTA, "resample with the step STEP (Units/Sample)", "ResampBox", {kResampUnitsPerSample}, "STEP", IDOK},
      {"resample-rate", IDM_RESAMPLEDELTA, "resample at RATE samples per unit", "ResampBox", {kResampSamplesPerUnit}, "RATE", IDOK},
      {"resample-points", IDM_RESAMPLEDELTA, "resample to the step that gives N points", "ResampBox", {kResampNewNumPoints}, "N", IDOK},
      {"smooth", IDM_SMOOTH, "insert a spline point between every two points"},
      {"unsmooth", IDM_UNSMOOTH, "delete every second point"},
      {"flip-x", IDM_FLIPX, "mirror x within its range"},
      {"flip-y", IDM_FLIPY, "mirror y within its range"},
      {"flip-z", IDM_FLIPZ, "mirror z within its range"},
      {"swap-xy", IDM_SWAPXY, "swap x and y"},
      {"swap-xz", IDM_SWAPXZ, "swap x and z"},
      {"swap-yz", IDM_SWAPYZ, "swap y and z"},
      {"rect-to-polar", IDM_RECT2POLAR, "convert rectangular data to polar (angle in x)"},
      {"polar-to-rect", IDM_POLAR2RECT, "convert polar data to rectangular"},
      {"polar-data", IDM_POLARDATA, "take the data as polar (angle in x, radius in y)"},
      {"rect-data", IDM_RECTDATA, "take the data as rectangular"},
      {"degrees", IDM_DEGREES, "read the angles of polar data as degrees"},
      {"radians", IDM_RADIANS, "read the angles of polar data as radians"},
      {"rad-to-deg", IDM_RAD2DEG, "convert the angles of polar data from radians to degrees"},
      {"deg-to-rad", IDM_DEG2RAD, "convert the angles of polar data from degrees to radians"},
      {"scale-to", IDM_SCALETO, "map the data onto new limits; an empty limit stays", "ScaleBox", kScaleToFields,
       "XMIN,XMAX,YMIN,YMAX,ZMIN,ZMAX", IDOK},
      {"global-max", IDM_GLOBALMAX, "make the point of largest y current"},
      {"global-min", IDM_GLOBALMIN, "make the point of smallest y current"},
      {"next-max", IDM_NEXTMAX, "make the next local maximum current"},
      {"next-min", IDM_NEXTMIN, "make the next local minimum current"},
  };
  return table;
}

const StepRow& GenerateRow() {
  static const StepRow row{"generate", IDM_FUNCTBOX, "", "FunctBox", {}, "", IDOK, &Program::bFunctBox, true};
  return row;
}

std::optional<Step> ParseStep(const std::string& word, std::string& error) {
  const std::size_t equals = word.find('=');
  const std::string name = word.substr(0, equals);
  const StepRow* row = FindRow(name);
  if (!row) {
    error = "unknown step '" + name + "'";
    return std::nullopt;
  }
  Step step{row, {}};
  if (equals != std::string::npos) step.values = SplitAtCommas(word.substr(equals + 1));
  if (row->fields.empty() && equals != std::string::npos) {
    error = "step '" + name + "' takes no value";
    return std::nullopt;
  }
  if (!row->fields.empty() && (step.values.empty() || step.values.size() > row->fields.size())) {
    error = "step '" + name + "' needs " + name + "=" + row->values;
    return std::nullopt;
  }
  return step;
}
