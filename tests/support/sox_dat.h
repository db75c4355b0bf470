// What sox prints of a sound file as text (`sox FILE -t dat -`), each
// channel or the mean of them on a scale of the reader's, a graph checked
// against it, and the tones the sound tests make files of.
#pragma once
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "core/graph.h"
#include "soundfiles/soundfile.h"
#include "tests/support/shell.h"

// What `sox FILE -t dat -` prints: per frame its time and each channel's
// value in -1 .. 1.
struct Frames {
  std::vector<double> times;
  std::vector<std::vector<double>> channels;
};

inline Frames DatOf(const std::string& command) {
  const Output out = Shell(command);
  EXPECT_EQ(out.status, 0) << command;
  Frames frames;
  std::istringstream lines(out.text);
  for (std::string line; std::getline(lines, line);) {
    if (line.empty() || line[0] == ';') continue;
    std::istringstream fields(line);
    double t = 0;
    fields >> t;
    frames.times.push_back(t);
    std::size_t c = 0;
    for (double v = 0; fields >> v; ++c) {
      if (frames.channels.size() <= c) frames.channels.emplace_back();
      frames.channels[c].push_back(v);
    }
  }
  return frames;
}

inline Frames SoxDat(const std::filesystem::path& file) { return DatOf("sox '" + file.string() + "' -t dat -"); }

// The channel's values, or their mean, on a scale.
inline std::vector<double> Expected(const Frames& frames, int channel, double scale) {
  std::vector<double> values(frames.times.size());
  for (std::size_t n = 0; n < values.size(); ++n) {
    double sum = 0;
    for (const auto& c : frames.channels) sum += c[n];
    values[n] = (channel == kMeanOfChannels ? sum / static_cast<double>(frames.channels.size())
                                            : frames.channels[static_cast<std::size_t>(channel)][n]) * scale;
  }
  return values;
}

// Each point's y within `tolerance` of the value (and of the float nearest
// it), each x at the frame's time.
inline void ExpectSamples(const Graph& g, const std::vector<double>& values, const Frames& frames, double tolerance,
                   const std::string& what) {
  ASSERT_EQ(g.numelements(), static_cast<std::int32_t>(values.size())) << what;
  ASSERT_GT(values.size(), 100u) << what;
  for (std::size_t n = 0; n < values.size(); ++n) {
    const Points p = g.getpoint(static_cast<std::int32_t>(n));
    ASSERT_NEAR(p.y, values[n], tolerance + std::abs(values[n]) * 6e-8) << what << " sample " << n;
    ASSERT_NEAR(p.x, frames.times[n], 1e-6 + frames.times[n] * 1e-6) << what << " sample " << n;
  }
}

// A signal of a few tones, one per channel.
inline std::string Tones(int channels) {
  const char* tones[] = {"sine 300", "square 210", "triangle 700", "sine 1250"};
  std::string synth = "synth 0.03";
  for (int c = 0; c < channels; ++c) synth += std::string(" ") + tones[c];
  return synth + " vol 0.7";  // the lossy decoders' overshoot stays within sox's range
}

