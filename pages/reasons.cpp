/*
 * Turns the rule rows behind a recommendation into French text, in the captions the pages show.
 * reasonsText puts the patient's risk factors first if a row counts them, then passes each line to
 * lineWithReasons, which gets each reason from reasonWords, which names each answer through
 * answerWords. RiskFactors tells the lower levels whether to list the factors or point back to
 * that first list.
 */
#include "pages/reasons.h"

#include "pages/codedquestionpage.h"
#include "pages/frmcomorbiditeit.h"
#include "pages/frmgeneesmiddelen.h"

#include <QStringList>

namespace {

QString codedWords(const CodedAnswer &answer)
{
    const CodedQuestion &question = codedQuestion(answer.group);
    const QString caption = quotedCaption(question.optionCaption(answer.code));
    switch (question.named) {
    case CodedQuestion::Named::Alone:
        return caption;
    case CodedQuestion::Named::AfterTopic:
        return QString::fromUtf8(question.topic) + QStringLiteral(" : ") + caption;
    case CodedQuestion::Named::AfterQuestion:
        return QString::fromUtf8(question.question) + u' ' + caption;
    }
    return caption;
}

// "a", "a et b", "a, b et c".
QString enumeration(const QStringList &parts)
{
    // No part gives an empty string and a single part comes back as it is; last() below needs a
    // non-empty list.
    if (parts.size() < 2)
        return parts.join(QString());
    return parts.first(parts.size() - 1).join(QStringLiteral(", ")) + QStringLiteral(" et ")
        + parts.last();
}

const QString indent = QStringLiteral("    ");

QString riskFactorCount(std::size_t count)
{
    return count == 1 ? QStringLiteral("1 facteur de risque cardiaque")
                      : QStringLiteral("%1 facteurs de risque cardiaque").arg(count);
}

// Each factor on an indented line of its own that says which of how many it is, as a
// screen reader, which does not speak the indentation, reads it.
QString riskFactorLines(const std::vector<RuleAnswer> &factors)
{
    // Each entry starts with its own line break, so callers append the result straight after a
    // colon.
    QString lines;
    for (std::size_t i = 0; i < factors.size(); ++i) {
        // The caption is added after both arg() calls, so a percent sign in it is never taken for
        // a placeholder.
        lines += u'\n' + indent
            + QStringLiteral("facteur de risque %1 sur %2 : ").arg(i + 1).arg(factors.size())
            + answerWords(factors[i]);
    }
    return lines;
}

// The patient's cardiac risk factors, the same for every row that counts them; none where
// no row that fired counts them.
const std::vector<RuleAnswer> *countedRiskFactors(const Recommendation &recommendation)
{
    for (const ShownLine &line : recommendation.lines) {
        for (const Reason &reason : line.reasons) {
            // The pointer leads into `recommendation` and is valid only as long as that lives.
            if (reason.rule->risk.asked())
                return &reason.riskFactors;
        }
    }
    return nullptr;
}

} // namespace

QString answerWords(const RuleAnswer &answer)
{
    if (const auto *const coded = std::get_if<CodedAnswer>(&answer))
        return codedWords(*coded);
    if (const auto *const flag = std::get_if<ComorbidityFlag>(&answer))
        return quotedCaption(FrmComorbiditeit::caption(*flag));
    // std::get throws for another alternative, so a new kind of RuleAnswer needs its own branch
    // above.
    return quotedCaption(FrmGeneesmiddelen::caption(std::get<MedicationFlag>(answer)));
}

QString reasonWords(const Reason &reason, RiskFactors riskFactors)
{
    QStringList parts;
    for (const RuleAnswer &answer : reason.rule->reads)
        parts << answerWords(answer);
    // The count comes last: when listed, it ends in lines of factors, after which no further part
    // could be read.
    if (reason.rule->risk.asked()) {
        const QString count = riskFactorCount(reason.riskFactors.size());
        parts << (riskFactors == RiskFactors::Listed
                      ? count + QStringLiteral(" :") + riskFactorLines(reason.riskFactors)
                      : count + QStringLiteral(" (voir plus haut)"));
    }
    return enumeration(parts);
}

QString lineWithReasons(const ShownLine &line, RiskFactors riskFactors)
{
    QString text = QString::fromUtf8(line.text.data(), qsizetype(line.text.size()));
    if (line.reasons.empty())
        text += u'\n' + indent + QStringLiteral("aucune réponse n'appelle d'examen");
    // Listed factors bring line breaks of their own; each gets one more indent, so a reason stands
    // at four spaces and its factors at eight.
    for (const Reason &reason : line.reasons)
        text += u'\n' + indent + reasonWords(reason, riskFactors).replace(u'\n', u'\n' + indent);
    return text;
}

QString reasonsText(const Recommendation &recommendation)
{
    QStringList blocks;
    if (const std::vector<RuleAnswer> *const factors = countedRiskFactors(recommendation)) {
        // This line break and the one from join() leave an empty line before the first result
        // line.
        blocks << QStringLiteral("Le patient a %1 :").arg(riskFactorCount(factors->size()))
                + riskFactorLines(*factors) + u'\n';
    }
    for (const ShownLine &line : recommendation.lines)
        blocks << lineWithReasons(line, RiskFactors::Above);
    return blocks.join(u'\n');
}
