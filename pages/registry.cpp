/*
 * Creates each page on first access and keeps it until the registry is destroyed. The named
 * accessors, page() and maximaal() all go through created(), so calling them may build a page.
 * answers() looks at the slots directly instead, and gives default answers for the empty ones.
 */
#include "pages/registry.h"

#include "kit/activation.h"
#include "kit/fonts.h"
#include "pages/frmanemie.h"
#include "pages/frmanesthesie.h"
#include "pages/frmasa.h"
#include "pages/frmcomorbiditeit.h"
#include "pages/frmgeneesmiddelen.h"
#include "pages/frmheelkunde.h"
#include "pages/frmleeftijd.h"
#include "pages/frmobees.h"
#include "pages/frmonderzoeken.h"

Registry::Registry(Platform &platform)
    : m_platform(platform)
    , m_activation(std::make_unique<ActivationTracker>())
{
}

Registry::~Registry()
{
    // The pages go before the registry stops answering, in reverse order of creation.
    m_onderzoeken.reset();
    m_anesthesie.reset();
    m_geneesmiddelen.reset();
    m_comorbiditeit.reset();
    m_anemie.reset();
    m_obees.reset();
    m_asa.reset();
    m_heelkunde.reset();
    // Page 1 holds the flag that maximaal() hands out; going last, it outlives the other pages.
    m_leeftijd.reset();
}

template <typename PageType> PageType &Registry::created(std::unique_ptr<PageType> &slot)
{
    if (!slot) {
        // The slot stays empty until the constructor returns, so a page's constructor must not ask
        // the registry for that same page: it would start building another.
        slot = std::make_unique<PageType>(*this);
        fitCaptions(*slot); // captions that the face there makes too wide, condensed
    }
    return *slot;
}

FrmLeeftijd &Registry::leeftijd()
{
    return created(m_leeftijd);
}
FrmHeelkunde &Registry::heelkunde()
{
    return created(m_heelkunde);
}
FrmAsa &Registry::asa()
{
    return created(m_asa);
}
FrmObees &Registry::obees()
{
    return created(m_obees);
}
FrmAnemie &Registry::anemie()
{
    return created(m_anemie);
}
FrmComorbiditeit &Registry::comorbiditeit()
{
    return created(m_comorbiditeit);
}
FrmGeneesmiddelen &Registry::geneesmiddelen()
{
    return created(m_geneesmiddelen);
}
FrmAnesthesie &Registry::anesthesie()
{
    return created(m_anesthesie);
}
FrmOnderzoeken &Registry::onderzoeken()
{
    return created(m_onderzoeken);
}

// The answer struct that `page` inherits, or its start state while the page is not made.
template <typename Answer, typename PageType>
static Answer answerOf(const std::unique_ptr<PageType> &page)
{
    // Returned by value: later changes on the page do not reach an answer already taken.
    return page ? static_cast<const Answer &>(*page) : Answer{};
}

PatientAnswers Registry::answers() const
{
    // Filled by position, so the order matters: anemie stands after the inner braces, not between
    // obees and comorbiditeit as in page().
    return {{answerOf<LeeftijdAnswer>(m_leeftijd), answerOf<HeelkundeAnswer>(m_heelkunde),
             answerOf<AsaAnswer>(m_asa), answerOf<ObeesAnswer>(m_obees),
             answerOf<ComorbiditeitAnswers>(m_comorbiditeit),
             answerOf<GeneesmiddelenAnswers>(m_geneesmiddelen),
             answerOf<AnesthesieAnswer>(m_anesthesie)},
            answerOf<AnemieAnswer>(m_anemie)};
}

PageFrame &Registry::page(Page page)
{
    switch (page) {
    case Page::Leeftijd:
        return leeftijd();
    case Page::Heelkunde:
        return heelkunde();
    case Page::Asa:
        return asa();
    case Page::Obees:
        return obees();
    case Page::Anemie:
        return anemie();
    case Page::Comorbiditeit:
        return comorbiditeit();
    case Page::Geneesmiddelen:
        return geneesmiddelen();
    case Page::Anesthesie:
        return anesthesie();
    case Page::Onderzoeken:
        return onderzoeken();
    }
    // Reaching this is undefined behaviour, so a new Page value needs its case above.
    Q_UNREACHABLE();
}

bool &Registry::maximaal()
{
    // The reference leads into page 1, made here if needed, and is valid until the destructor
    // resets that page.
    return leeftijd().maximaal;
}
