#pragma once
// The page of one question answered by one of a few coded options (age, surgery, ASA class,
// obesity, anaemia, anaesthesia): the frame, the options laid out from its table, and
// at most one extra button beside them. A small descriptor says what sets each page apart,
// and how the reasons name its answers; the six are in one table (`codedquestions.cpp`).

#include "core/codes.h"
#include "kit/optiongroup.h"
#include "kit/pageframe.h"

#include <QPointer>

#include <functional>
#include <span>

class ActivationTracker;
class FrmCalc;
class QButtonGroup;

struct CodedQuestion {
    // The button right of the options, level with the first one: none, "?" that opens
    // `info`, or the BMI calculator's.
    enum class Extra { None, Info, Calculator };

    Page page;
    const char *frameCaption; // "Question N"
    const char *question;     // UTF-8: the bold question at the top
    const char *groupName;    // the options' object name
    CodedGroup group;
    std::span<const ControlRow> options;
    PageFrame::Arrows arrows = PageFrame::Arrows::NextAndPrevious;
    Extra extra = Extra::None;
    const char *extraName = nullptr; // UTF-8: the extra button's accessible name
    void (*info)(ActivationTracker &activation, QWidget &page) = nullptr;

    // How the reasons name a chosen option: its caption alone; after `topic` where the
    // caption could be read as another question's answer ("Age : « > 70 »"); after the
    // question itself where it is a bare yes or no.
    enum class Named { Alone, AfterTopic, AfterQuestion };
    Named named = Named::Alone;
    const char *topic = nullptr; // UTF-8

    // The caption of the option whose choice records `code`.
    QString optionCaption(Code code) const;
};

// The question whose options record the codes of `group`.
const CodedQuestion &codedQuestion(CodedGroup group);

class CodedQuestionPage : public PageFrame {
    Q_OBJECT
public:
    QString answerWords() const override;
    void clearAnswers() override;

protected:
    // The page of the question of `group`.
    CodedQuestionPage(PageSet &pages, CodedGroup group);

    // Lays out the options, whose choice records its code in `answer` (a field of the page),
    // then the extra button; Next decides by `next` from the answer. Returns the options.
    QButtonGroup *ask(Code &answer, std::function<Decision(Code)> next);
    // The extra button that `ask` laid out; null where the page has none.
    QPushButton *extraButton() const { return m_extra; }

private:
    CodedQuestionPage(PageSet &pages, const CodedQuestion &question);
    Decision decideNext() override;
    QPushButton *makeExtraButton();
    void extraClicked();

    const CodedQuestion &m_question;
    Code *m_answer = nullptr;
    QButtonGroup *m_options = nullptr;
    std::function<Decision(Code)> m_next;
    QPushButton *m_extra = nullptr;
    QPointer<FrmCalc> m_calc; // the calculator while it is open
};
