/*
 * Builds a question page from its descriptor and carries the answer from the option buttons to the
 * decision of Next. A derived page calls `ask` while it is constructed, which stores the address
 * of its answer field and the rule for Next. `decideNext`, `answerWords` and `clearAnswers` work
 * through what `ask` stored, so none of them may run before it.
 */
#include "pages/codedquestionpage.h"

#include "kit/fonts.h"
#include "kit/twips.h"
#include "windows/frmcalc.h"

#include <QButtonGroup>
#include <QPushButton>

#include <vector>

QString CodedQuestion::optionCaption(Code code) const
{
    return captionForCode(options, group, code);
}

CodedQuestionPage::CodedQuestionPage(PageSet &pages, CodedGroup group)
    : CodedQuestionPage(pages, codedQuestion(group))
{
}

CodedQuestionPage::CodedQuestionPage(PageSet &pages, const CodedQuestion &question)
    : PageFrame(pages, question.page, QString::fromLatin1(question.frameCaption),
                QString::fromUtf8(question.question), question.arrows)
    , m_question(question)
{
}

QButtonGroup *CodedQuestionPage::ask(Code &answer, std::function<Decision(Code)> next)
{
    // Only the address is kept, so the field must last as long as the page; a field of the page
    // itself does.
    m_answer = &answer;
    m_next = std::move(next);
    m_options = codedOptionGroup(Frame1, QString::fromLatin1(m_question.groupName), Label1->text(),
                                 m_question.options, m_question.group, answer);
    m_extra = makeExtraButton();
    const auto buttons = m_options->buttons();
    std::vector<QWidget *> controls(buttons.cbegin(), buttons.cend());
    if (m_extra)
        controls.push_back(m_extra);
    chainAfterArrows(controls);
    return m_options;
}

QPushButton *CodedQuestionPage::makeExtraButton()
{
    const QRect place = twipsRect(3735, 1080, 615, 615);
    QPushButton *button = nullptr;
    switch (m_question.extra) {
    case CodedQuestion::Extra::None:
        return nullptr;
    case CodedQuestion::Extra::Info:
        button = new QPushButton(QStringLiteral("?"), Frame1);
        button->setObjectName(QStringLiteral("CmdInfo"));
        button->setGeometry(place);
        button->setFont(franklinGothicMedium(21.75, true));
        break;
    case CodedQuestion::Extra::Calculator:
        button = pictureButton(Frame1, Picture::Calculator, QSize(32, 22), place);
        button->setObjectName(QStringLiteral("CmdCalc"));
        break;
    }
    button->setAccessibleName(QString::fromUtf8(m_question.extraName));
    connect(button, &QPushButton::clicked, this, &CodedQuestionPage::extraClicked);
    return button;
}

void CodedQuestionPage::extraClicked()
{
    // A page without an extra button gets no click, so the other branch means `Info`; its
    // descriptor must set `info`, which is called without a test for null.
    if (m_question.extra == CodedQuestion::Extra::Calculator)
        FrmCalc::openFor(m_calc, *this, pages().platform());
    else
        m_question.info(pages().activation(), *this);
}

Decision CodedQuestionPage::decideNext()
{
    return m_next(*m_answer);
}

QString CodedQuestionPage::answerWords() const
{
    return answeredAs(m_question.optionCaption(*m_answer));
}

void CodedQuestionPage::clearAnswers()
{
    // Deselecting raises no choice, so the field has to be zeroed here as well.
    deselectAll(*m_options);
    *m_answer = 0;
}
