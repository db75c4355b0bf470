// The help file: topics by context number, each with a title, search
// keywords and a text of paragraphs. The file is plain text:
//
//   @topic 2 Open...
//   @keywords open; file; read
//   Paragraph text, possibly over several lines.
//
//   Another paragraph.
//
// Lines starting with '#' outside a topic are comments.
#pragma once
#include <optional>
#include <string>
#include <vector>

struct HelpTopic {
  unsigned long context = 0;
  std::string title;
  std::vector<std::string> keywords;
  std::vector<std::string> paragraphs;
};

struct HelpFile {
  std::vector<HelpTopic> topics;
  const HelpTopic* find(unsigned long context) const;
  // Topics whose title or a keyword starts with the given text, any case.
  std::vector<const HelpTopic*> search(const std::string& key) const;
};

HelpFile ParseHelpFile(const std::string& text);
// Reads and parses a help file; nothing when it cannot be read.
std::optional<HelpFile> LoadHelpFile(const std::string& path);
