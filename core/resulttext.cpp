/*
 * Gathers items into one text; finish() supplies the fallback for none.
 */
#include "core/resulttext.h"

void ResultText::append(std::string_view item)
{
    m_text += "\r\n";
    m_text += item;
}

std::string ResultText::finish() &&
{
    if (m_text.empty())
        append(noExaminations);
    return std::move(m_text);
}
