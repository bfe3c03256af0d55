/*
 * Reads and edits INI-style text. The text is split into lines that keep their offsets, and
 * FindKey locates a key by case-insensitive section and key names. Editing splices a key line into
 * the original text, so every other byte, comment and line break is kept. ReadProfileString and
 * WriteProfileString wrap this with a whole-file read and a WriteFileReplacing write, and an
 * unreadable file reads as empty text.
 */
#include "core/storage/IniFile.h"

#include <optional>
#include <string_view>
#include <vector>

#include "core/platform/StagedWrites.h"

namespace tvr7::core {

namespace {

// One line of the file: its text without the line break, and where it lies.
struct Line {
    std::string_view text;
    std::size_t start = 0;
    std::size_t end = 0;  // after the line break
};

// A lone CR ends a line as LF and CR LF do: files saved by other editors use any of them.
std::vector<Line> SplitLines(std::string_view content) {
    std::vector<Line> lines;
    std::size_t start = 0;
    while (start < content.size()) {
        // For "a\r\nb\rc" the lines are "a" (ending at 3), "b" (ending at 5) and "c", which ends
        // at the text's end with no break.
        std::size_t brk = content.find_first_of("\r\n", start);
        if (brk == std::string_view::npos) {
            lines.push_back({content.substr(start), start, content.size()});
            break;
        }
        std::size_t end = brk + 1;
        if (content[brk] == '\r' && end < content.size() && content[end] == '\n') ++end;
        lines.push_back({content.substr(start, brk - start), start, end});
        start = end;
    }
    return lines;
}

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view Trim(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    return text;
}

char LowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool SameIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (LowerAscii(a[i]) != LowerAscii(b[i])) return false;
    }
    return true;
}

// The section name of a "[name]" line.
std::optional<std::string_view> SectionName(std::string_view line) {
    line = Trim(line);
    if (line.empty() || line.front() != '[') return std::nullopt;
    // A line such as "[Main] ; note" still names Main, since text after the first ']' is ignored.
    std::size_t close = line.find(']');
    if (close == std::string_view::npos) return std::nullopt;
    return Trim(line.substr(1, close - 1));
}

struct KeyLine {
    std::string_view key;
    std::string_view value;
};

std::optional<KeyLine> ParseKeyLine(std::string_view line) {
    std::string_view trimmed = Trim(line);
    // Comment and blank lines are skipped, but the '=' is searched for in the untrimmed line,
    // because the key and value are cut from that line's positions.
    if (trimmed.empty() || trimmed.front() == ';') return std::nullopt;
    std::size_t equals = line.find('=');
    if (equals == std::string_view::npos) return std::nullopt;
    return KeyLine{Trim(line.substr(0, equals)), Trim(line.substr(equals + 1))};
}

// Where a key lives: the index of its section line and of its key line, if found.
struct KeyPlace {
    std::optional<std::size_t> sectionLine;
    std::optional<std::size_t> keyLine;
    std::size_t lastLineOfSection = 0;  // the last non-blank line of the section
};

KeyPlace FindKey(const std::vector<Line>& lines, std::string_view section, std::string_view key) {
    KeyPlace place;
    bool inSection = false;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (auto name = SectionName(lines[i].text)) {
            // A second section header ends the search, so only the first section of that name is
            // searched and a repeated one later in the file never is.
            if (inSection) break;
            inSection = SameIgnoringCase(*name, section);
            // The header line starts lastLineOfSection, so a key added to an empty section goes
            // right after its header.
            if (inSection) place.sectionLine = place.lastLineOfSection = i;
            continue;
        }
        if (!inSection) continue;
        // Blank lines do not move lastLineOfSection, so a new key lands after the section's last
        // content and before the blank lines that separate it from the next section.
        if (!Trim(lines[i].text).empty()) place.lastLineOfSection = i;
        auto parsed = ParseKeyLine(lines[i].text);
        if (parsed && SameIgnoringCase(parsed->key, key)) {
            place.keyLine = i;
            return place;
        }
    }
    return place;
}

std::string_view StripQuotes(std::string_view value) {
    // Quotes are removed only in matching pairs: 'x' gives x, while 'x" is kept whole.
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
        value.back() == value.front()) {
        return value.substr(1, value.size() - 2);
    }
    return value;
}

// The line break the file already uses (its first one), so added lines match the rest.
std::string LineBreakOf(std::string_view content) {
    std::size_t brk = content.find_first_of("\r\n");
    // Text with no break at all, empty text included, gets CR LF.
    if (brk == std::string_view::npos) return "\r\n";
    if (content[brk] == '\n') return "\n";
    return brk + 1 < content.size() && content[brk + 1] == '\n' ? "\r\n" : "\r";
}

bool EndsWithBreak(std::string_view content) {
    return content.empty() || content.back() == '\n' || content.back() == '\r';
}

std::string ReadText(const std::string& path) {
    Bytes bytes;
    if (!ReadWholeFile(path, bytes)) return {};
    return std::string(bytes.begin(), bytes.end());
}

}  // namespace

std::string ProfileStringIn(std::string_view text, std::string_view section, std::string_view key,
                            const std::string& fallback, std::size_t bufferSize) {
    std::vector<Line> lines = SplitLines(text);
    KeyPlace place = FindKey(lines, section, key);
    std::string value = fallback;
    if (place.keyLine)
        value = std::string(StripQuotes(ParseKeyLine(lines[*place.keyLine].text)->value));
    // A buffer size of zero returns empty text whatever was found; otherwise one place is kept for
    // a terminator, so a buffer of 4 returns at most 3 characters.
    if (bufferSize == 0) return {};
    if (value.size() > bufferSize - 1) value.resize(bufferSize - 1);
    return value;
}

std::string WithProfileString(std::string_view text, std::string_view section, std::string_view key,
                              std::string_view value) {
    std::vector<Line> lines = SplitLines(text);
    KeyPlace place = FindKey(lines, section, key);
    std::string lineBreak = LineBreakOf(text);
    std::string keyLine = std::string(key) + "=" + std::string(value);
    std::string updated;
    if (place.keyLine) {
        const Line& line = lines[*place.keyLine];
        // Only the line's text is replaced; its own break and everything after it are copied back
        // unchanged.
        std::size_t textEnd = line.start + line.text.size();
        updated =
            std::string(text.substr(0, line.start)) + keyLine + std::string(text.substr(textEnd));
    } else if (place.sectionLine) {
        const Line& last = lines[place.lastLineOfSection];
        std::string_view lastBreak =
            text.substr(last.start + last.text.size(), last.end - last.start - last.text.size());
        // The new line ends as the one before it: a lone CR put before a following LF would
        // join it into one CR LF break and swallow a line.
        if (lastBreak.empty()) {
            // Here the section's last line ends the text without a break, so one is added before
            // the new key line and another after it.
            updated = std::string(text.substr(0, last.end)) + lineBreak + keyLine + lineBreak;
        } else {
            updated = std::string(text.substr(0, last.end)) + keyLine + std::string(lastBreak) +
                      std::string(text.substr(last.end));
        }
    } else {
        // When there is no such section, one is appended at the end, after a break if the text
        // does not already end with one; empty text gets none.
        updated = std::string(text) + (EndsWithBreak(text) ? "" : lineBreak) + "[" +
                  std::string(section) + "]" + lineBreak + keyLine + lineBreak;
    }
    return updated;
}

std::string ReadProfileString(const std::string& path, const std::string& section,
                              const std::string& key, const std::string& fallback,
                              std::size_t bufferSize) {
    return ProfileStringIn(ReadText(path), section, key, fallback, bufferSize);
}

bool WriteProfileString(const std::string& path, const std::string& section, const std::string& key,
                        const std::string& value) {
    std::string updated = WithProfileString(ReadText(path), section, key, value);
    return WriteFileReplacing(path, Bytes(updated.begin(), updated.end()));
}

}  // namespace tvr7::core
