#include "pages/reasons.h"

#include "pages/frmanemie.h"
#include "pages/frmanesthesie.h"
#include "pages/frmasa.h"
#include "pages/frmcomorbiditeit.h"
#include "pages/frmgeneesmiddelen.h"
#include "pages/frmheelkunde.h"
#include "pages/frmleeftijd.h"
#include "pages/frmobees.h"

#include <QStringList>

namespace {

QString codedWords(const CodedAnswer &answer)
{
    switch (answer.group) {
    case CodedGroup::Leeftijd:
        return quotedCaption(FrmLeeftijd::optionCaption(answer.code));
    case CodedGroup::Heelkunde:
        return quotedCaption(FrmHeelkunde::optionCaption(answer.code));
    case CodedGroup::Asa:
        return quotedCaption(FrmAsa::optionCaption(answer.code));
    case CodedGroup::Obees:
        return FrmObees::question() + u' ' + quotedCaption(FrmObees::optionCaption(answer.code));
    case CodedGroup::Anemie:
        return FrmAnemie::question() + u' ' + quotedCaption(FrmAnemie::optionCaption(answer.code));
    case CodedGroup::Anesthesie:
        return quotedCaption(FrmAnesthesie::optionCaption(answer.code));
    }
    return {};
}

// "a", "a et b", "a, b et c".
QString enumeration(const QStringList &parts)
{
    if (parts.size() < 2)
        return parts.join(QString());
    return parts.first(parts.size() - 1).join(QStringLiteral(", ")) + QStringLiteral(" et ")
        + parts.last();
}

const QString indent = QStringLiteral("    ");

// How many, then which, one a line below.
QString riskFactorWords(const std::vector<RuleAnswer> &factors)
{
    QString words = factors.size() == 1
        ? QStringLiteral("1 facteur de risque cardiaque :")
        : QStringLiteral("%1 facteurs de risque cardiaque :").arg(factors.size());
    for (const RuleAnswer &factor : factors)
        words += u'\n' + indent + answerWords(factor);
    return words;
}

} // namespace

QString answerWords(const RuleAnswer &answer)
{
    if (const auto *const coded = std::get_if<CodedAnswer>(&answer))
        return codedWords(*coded);
    if (const auto *const flag = std::get_if<ComorbidityFlag>(&answer))
        return quotedCaption(FrmComorbiditeit::caption(*flag));
    return quotedCaption(FrmGeneesmiddelen::caption(std::get<MedicationFlag>(answer)));
}

QString reasonWords(const Reason &reason)
{
    QStringList parts;
    for (const RuleAnswer &answer : reason.rule->reads)
        parts << answerWords(answer);
    if (reason.rule->risk.asked())
        parts << riskFactorWords(reason.riskFactors);
    return enumeration(parts);
}

QString lineWithReasons(const ShownLine &line)
{
    QString text = QString::fromUtf8(line.text.data(), qsizetype(line.text.size()));
    if (line.reasons.empty())
        text += u'\n' + indent + QStringLiteral("aucune règle ne s'applique");
    for (const Reason &reason : line.reasons)
        text += u'\n' + indent + reasonWords(reason).replace(u'\n', u'\n' + indent);
    return text;
}

QString reasonsText(const Recommendation &recommendation)
{
    QStringList blocks;
    for (const ShownLine &line : recommendation.lines)
        blocks << lineWithReasons(line);
    return blocks.join(u'\n');
}
