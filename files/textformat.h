// Reading data text: deciding what a block of bytes holds (a WAV sound, a SIG
// text or a table of one to three numeric columns), and reading it into a
// graph.
#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "core/datatype.h"
#include "core/outcome.h"
#include "core/points.h"

class Graph;
class Strings;

// The bytes a reader may look at; nothing behind them is ever read.
using TextBytes = std::span<const unsigned char>;
TextBytes bytesOf(const Strings& s);

// The first data line (and a SIG header) must lie within this many lines.
constexpr int kDetectionLines = 25;
inline constexpr const char* kDelimiters = " ,\t";

// Reads the buffer into the graph with the kind it recognises; succeeds
// when it did. A recognised buffer is emptied; an unrecognised one and the
// graph are left as they were. A refused WAV header is told either way.
Outcome Text2Graph(Strings& sTextBuffer, Graph& rtngrph);
// The kind of the bytes, and where its first data line (or sample) starts;
// a refused WAV header goes to `told`.
DataType FindTextFormat(TextBytes text, std::int32_t& offset, Outcome& told);
int IsXYZ(TextBytes text, int& numcols, unsigned char& delimchar, std::int32_t& ds);
// Kind and format of dtIn, init and delta of dtRef; with a delimiter the
// format becomes the kind's standard one.
DataType DetermineFormat(const DataType& dtRef, const DataType& dtIn, unsigned char delim);
// Converts up to three numbers as the standard formatted input would with
// the format (float conversions, blanks, literal characters), independent of
// the locale; returns how many were converted.
int lsscanf(std::string_view line, std::string_view format, float* x, float* y, float* z);
// Takes the next line (without its line feed, cut at 511 characters) and
// returns how many bytes to advance to the line after it; 0 at the end of
// the text (its end or a zero byte).
std::int32_t lgetline(std::string& line, TextBytes text);
