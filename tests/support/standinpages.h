#pragma once
// Plain pages for the tests of the windows floor, with no page of the program: the kit's
// page frame with four options, a "?" button and a calculator button, in a set of its own
// that owns the activation tracker and a recording platform.

#include "kit/activation.h"
#include "kit/optiongroup.h"
#include "kit/pageframe.h"
#include "kit/twips.h"
#include "support/recordingplatform.h"
#include "windows/frmasainfo.h"
#include "windows/frmcalc.h"
#include "windows/frmheelkundeinfo.h"

#include <QButtonGroup>
#include <QPointer>
#include <QPushButton>

#include <map>
#include <memory>

// The popup that a stand-in's "?" opens: the grades of surgery, or the ASA classes.
enum class Reference { Surgery, Asa };

class StandInPage final : public PageFrame {
public:
    StandInPage(PageSet &pages, Page page)
        : PageFrame(pages, page, QStringLiteral("Question"), QStringLiteral("Quelle réponse?"),
                    previousPage(page) ? Arrows::NextAndPrevious : Arrows::NextOnly)
    {
        static constexpr ControlRow rows[] = {
            {"un", 600, 1080, 1500, 495},
            {"deux", 600, 1710, 1500, 495},
            {"trois", 600, 2340, 1500, 495},
            {"quatre", 600, 2970, 1500, 495},
        };
        Options = codedOptionGroup(Frame1, QStringLiteral("Options"), Label1->text(), rows,
                                   CodedGroup::Asa, answer);
        CmdInfo = button(QStringLiteral("CmdInfo"), QStringLiteral("?"), 1080);
        CmdCalc = button(QStringLiteral("CmdCalc"), QStringLiteral("BMI"), 1800);
        QObject::connect(CmdInfo, &QPushButton::clicked, this, [this, &pages] {
            if (reference == Reference::Surgery)
                openPopup<FrmHeelkundeInfo>(pages.activation(), *this);
            else
                openPopup<FrmAsaInfo>(pages.activation(), *this);
        });
        QObject::connect(CmdCalc, &QPushButton::clicked, this,
                         [this, &pages] { FrmCalc::openFor(m_calc, *this, pages.platform()); });
        chainAfterArrows({Options->button(0), Options->button(1), Options->button(2),
                          Options->button(3), CmdInfo, CmdCalc});
    }

    QButtonGroup *Options = nullptr;
    QPushButton *CmdInfo = nullptr;
    QPushButton *CmdCalc = nullptr;
    Code answer = 0; // what the options record
    Reference reference = Reference::Surgery;

    void clearAnswers() override
    {
        deselectAll(*Options);
        answer = 0;
    }

private:
    Decision decideNext() override { return Prompt{"Choisissez une réponse"}; }

    QPushButton *button(const QString &name, const QString &text, int top)
    {
        auto *const made = new QPushButton(text, Frame1);
        made->setObjectName(name);
        made->setGeometry(twipsRect(3735, top, 615, 615));
        return made;
    }

    QPointer<FrmCalc> m_calc;
};

// One stand-in per page, made on first use; the windows that they opened go with the set.
class StandInPages final : public PageSet {
public:
    StandInPage &standIn(Page page)
    {
        std::unique_ptr<StandInPage> &slot = m_pages[page];
        if (!slot)
            slot = std::make_unique<StandInPage>(*this, page);
        return *slot;
    }

    PageFrame &page(Page page) override { return standIn(page); }
    bool &maximaal() override { return m_maximaal; }
    Platform &platform() override { return recording; }
    ActivationTracker &activation() override { return m_activation; }

    RecordingPlatform recording;

private:
    ActivationTracker m_activation;
    bool m_maximaal = false;
    std::map<Page, std::unique_ptr<StandInPage>> m_pages; // go first, before the tracker
};
