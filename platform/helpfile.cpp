/*
 * Turns the plain text of a help file into topics and looks them up by context number or by the
 * start of a title or keyword. Loading reads the whole file into a string, and parsing feeds it
 * line by line to a reader that holds one open topic and one open paragraph. Each is stored only
 * when something closes it, so the reader must be finished after the last line.
 */
#include "platform/helpfile.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

// Stripping "\r" too lets a blank line with a CRLF ending count as empty and so end a paragraph.
std::string Trim(const std::string& s) {
  const auto first = s.find_first_not_of(" \t\r");
  if (first == std::string::npos) return {};
  const auto last = s.find_last_not_of(" \t\r");
  return s.substr(first, last - first + 1);
}

std::string Lower(std::string s) {
  // The unsigned char parameter matters: tolower is undefined for negative values other than EOF.
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return s;
}

bool StartsWithIgnoringCase(const std::string& text, const std::string& prefix) {
  return Lower(text).rfind(Lower(prefix), 0) == 0;
}

std::vector<std::string> SplitKeywords(const std::string& list) {
  std::vector<std::string> words;
  std::stringstream in(list);
  std::string word;
  while (std::getline(in, word, ';'))
    if (!Trim(word).empty()) words.push_back(Trim(word));
  return words;
}

// For " 2 Open..." the context becomes 2 and the title "Open...".
HelpTopic StartTopic(const std::string& header) {
  HelpTopic topic;
  std::stringstream in(header);
  in >> topic.context;
  std::string rest;
  std::getline(in, rest);
  topic.title = Trim(rest);
  return topic;
}

class TopicReader {
 public:
  void line(const std::string& raw) {
    const std::string text = Trim(raw);
    if (text.rfind("@topic", 0) == 0) {
      // Stores the previous topic before current is overwritten.
      finishTopic();
      current = StartTopic(text.substr(6));
    } else if (!current) {
      return;  // comments and blank lines before the first topic
    } else if (text.rfind("@keywords", 0) == 0) {
      current->keywords = SplitKeywords(text.substr(9));
    } else if (text.empty()) {
      finishParagraph();
    } else {
      // Lines of one paragraph are joined by a single space: "ab" then "cd" gives "ab cd".
      paragraph += (paragraph.empty() ? "" : " ") + text;
    }
  }
  HelpFile finish() {
    finishTopic();
    return std::move(file);
  }

 private:
  void finishParagraph() {
    if (current && !paragraph.empty()) current->paragraphs.push_back(paragraph);
    paragraph.clear();
  }
  void finishTopic() {
    finishParagraph();
    if (current) file.topics.push_back(std::move(*current));
    // A moved-from optional still holds a value, so without the reset the topic would be stored
    // again.
    current.reset();
  }
  HelpFile file;
  std::optional<HelpTopic> current;
  std::string paragraph;
};

}  // namespace

// The first of duplicate numbers wins; the pointer is valid only while topics stays unchanged.
const HelpTopic* HelpFile::find(unsigned long context) const {
  for (const HelpTopic& topic : topics)
    if (topic.context == context) return &topic;
  return nullptr;
}

std::vector<const HelpTopic*> HelpFile::search(const std::string& key) const {
  std::vector<const HelpTopic*> found;
  for (const HelpTopic& topic : topics) {
    const bool byKeyword = std::any_of(topic.keywords.begin(), topic.keywords.end(),
                                       [&](const std::string& word) { return StartsWithIgnoringCase(word, key); });
    // A topic matching by both title and keyword is listed once, and an empty key matches every
    // topic.
    if (byKeyword || StartsWithIgnoringCase(topic.title, key)) found.push_back(&topic);
  }
  return found;
}

HelpFile ParseHelpFile(const std::string& text) {
  TopicReader reader;
  std::stringstream in(text);
  std::string line;
  while (std::getline(in, line)) reader.line(line);
  return reader.finish();
}

std::optional<HelpFile> LoadHelpFile(const std::string& path) {
  // Only a regular file is opened: a FIFO would hold the window until
  // someone wrote to it.
  std::error_code error;
  // With the error code argument, a missing path gives false instead of an exception.
  if (!std::filesystem::is_regular_file(path, error)) return std::nullopt;
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::stringstream text;
  text << in.rdbuf();
  return ParseHelpFile(text.str());
}
