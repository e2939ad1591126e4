/*
 * Holds the constant table from which the coded question pages are built, and looks a question up
 * in it. Each entry refers to an array of option rows and says how its page differs from the
 * others. The number of a group serves directly as the index, and a check at compile time keeps
 * the table in step with the enumeration, so the lookup needs no search.
 */
#include "pages/codedquestionpage.h"

#include "windows/frmasainfo.h"
#include "windows/frmheelkundeinfo.h"

#include <iterator>

namespace {

// Each top is 630 below the last (1080, 1710, 2340, 2970, 3600), and the first is also the top of
// the extra button in `makeExtraButton`.
constexpr ControlRow ageOptions[] = {
    {"< 16", 600, 1080, 855, 495},    {"16 - 50", 600, 1710, 975, 495},
    {"51 - 60", 600, 2340, 975, 495}, {"61 - 70", 600, 2970, 975, 495},
    {"> 70", 600, 3600, 855, 495},
};

constexpr ControlRow surgeryOptions[] = {
    {"cardiothoracique", 600, 1080, 1935, 495},
    {"mineure", 600, 1710, 1215, 495},
    {"intermédiaire", 600, 2340, 1575, 495},
    {"majeure", 600, 2970, 1215, 495},
    {"urogénitale, prothèse de hanche", 600, 3600, 3255, 495},
};

constexpr ControlRow asaOptions[] = {
    {"ASA 1", 600, 1080, 975, 495},
    {"ASA 2", 600, 1710, 975, 495},
    {"ASA 3", 600, 2340, 975, 495},
    {"ASA 4", 600, 2970, 975, 495},
};

// Shared by the questions on obesity and anaemia, so a change here changes both pages.
constexpr ControlRow yesNoOptions[] = {
    {"non", 600, 1080, 975, 495},
    {"oui", 600, 1710, 855, 495},
};

constexpr ControlRow anaesthesiaOptions[] = {
    {"générale", 600, 1080, 1455, 495},
    {"locorégionale", 600, 1710, 1575, 495},
    {"non connue", 600, 2340, 1335, 495},
};

using Named = CodedQuestion::Named;

// In the order of their groups, so that a group finds its question by its place.
constexpr CodedQuestion questions[] = {
    {
        .page = Page::Leeftijd,
        .frameCaption = "Question 1",
        .question = "Age?",
        .groupName = "OptLeeftijd",
        .group = CodedGroup::Leeftijd,
        .options = ageOptions,
        .arrows = PageFrame::Arrows::NextOnly,
        .named = Named::AfterTopic,
        .topic = "Age",
    },
    {
        .page = Page::Heelkunde,
        .frameCaption = "Question 2",
        .question = "Quelle chirurgie?",
        .groupName = "OptHeelkunde",
        .group = CodedGroup::Heelkunde,
        .options = surgeryOptions,
        .extra = CodedQuestion::Extra::Info,
        .extraName = "Aide : degrés de chirurgie",
        .info = &openPopup<FrmHeelkundeInfo>,
        .named = Named::AfterTopic,
        .topic = "Chirurgie",
    },
    {
        .page = Page::Asa,
        .frameCaption = "Question 3",
        .question = "Quelle classification ASA?",
        .groupName = "OptAsa",
        .group = CodedGroup::Asa,
        .options = asaOptions,
        .extra = CodedQuestion::Extra::Info,
        .extraName = "Aide : classes ASA",
        .info = &openPopup<FrmAsaInfo>,
    },
    {
        .page = Page::Obees,
        .frameCaption = "Question 4",
        .question = "Le patient est-il obèse? (BMI > 30)",
        .groupName = "OptObees",
        .group = CodedGroup::Obees,
        .options = yesNoOptions,
        .extra = CodedQuestion::Extra::Calculator,
        .extraName = "Calculateur BMI",
        .named = Named::AfterQuestion,
    },
    {
        .page = Page::Anemie,
        .frameCaption = "Question 5",
        .question = "Y a-t-il un antécédent d'anémie ou une perte de sang récente?",
        .groupName = "OptAnemie",
        .group = CodedGroup::Anemie,
        .options = yesNoOptions,
        .named = Named::AfterQuestion,
    },
    {
        .page = Page::Anesthesie,
        .frameCaption = "Question 7",
        .question = "Quelle anesthésie?",
        .groupName = "OptAnesthesie",
        .group = CodedGroup::Anesthesie,
        .options = anaesthesiaOptions,
        .named = Named::AfterTopic,
        .topic = "Anesthésie",
    },
};

// Takes `Anesthesie` as the last group: its number plus one must equal the number of entries. A
// group added after it has to take its place in this test.
constexpr bool eachGroupInItsPlace()
{
    if (std::size(questions) != std::size_t(CodedGroup::Anesthesie) + 1)
        return false;
    for (std::size_t place = 0; place < std::size(questions); ++place) {
        // `Leeftijd` must be 0 and `Heelkunde` 1, so place 1 must hold the surgery question; two
        // swapped entries stop the build instead of giving a page the wrong question.
        if (questions[place].group != CodedGroup(place))
            return false;
    }
    return true;
}
static_assert(eachGroupInItsPlace());

} // namespace

// The reference is into a static table, so a page may keep it as a member. The index is not
// checked at run time: `group` must be one of the enumerators.
const CodedQuestion &codedQuestion(CodedGroup group)
{
    return questions[std::size_t(group)];
}
