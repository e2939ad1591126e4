#pragma once
// The result text shared by both rule sets: every item is "\r\n" followed by its text,
// so the text begins with a line break and never ends with one.

#include <string>
#include <string_view>

class ResultText final {
public:
    void append(std::string_view item);
    // Every rule applied: the fallback line when no item was appended.
    std::string finish() &&;

private:
    std::string m_text;
};

inline constexpr std::string_view noExaminations = "pas d'examens exigés";
