/*
 * Creates the program's pages on demand, keeps one of each, and destroys them together. The
 * constructor publishes the registry through a pointer private to this file, current() reads it
 * and the destructor clears it. The accessors share page(), so a page remains the same object,
 * with its state, from its first request until the registry goes.
 */
#include "questionnaire/registry.h"

#include "app/activation.h"
#include "app/fonts.h"
#include "questionnaire/frmanemie.h"
#include "questionnaire/frmanesthesie.h"
#include "questionnaire/frmasa.h"
#include "questionnaire/frmcomorbiditeit.h"
#include "questionnaire/frmgeneesmiddelen.h"
#include "questionnaire/frmheelkunde.h"
#include "questionnaire/frmleeftijd.h"
#include "questionnaire/frmobees.h"
#include "recommendation/frmonderzoeken.h"

static Registry *currentRegistry = nullptr;

Registry::Registry(Platform &platform)
    : m_platform(platform)
    , m_activation(std::make_unique<ActivationTracker>())
{
    Q_ASSERT(!currentRegistry);
    currentRegistry = this;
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
    m_leeftijd.reset();
    currentRegistry = nullptr;
}

Registry &Registry::current()
{
    // A registry must be alive here; release builds drop this check.
    Q_ASSERT(currentRegistry);
    return *currentRegistry;
}

template <typename Page> Page &Registry::page(std::unique_ptr<Page> &slot)
{
    if (!slot) {
        // The slot stays empty while the constructor runs, so a page whose constructor asked the
        // registry for that same page would recurse without end.
        slot = std::make_unique<Page>();
        pasBijschriftenIn(*slot); // captions that the face there makes too wide, condensed
    }
    return *slot;
}

FrmLeeftijd &Registry::leeftijd() { return page(m_leeftijd); }
FrmHeelkunde &Registry::heelkunde() { return page(m_heelkunde); }
FrmAsa &Registry::asa() { return page(m_asa); }
FrmObees &Registry::obees() { return page(m_obees); }
FrmAnemie &Registry::anemie() { return page(m_anemie); }
FrmComorbiditeit &Registry::comorbiditeit() { return page(m_comorbiditeit); }
FrmGeneesmiddelen &Registry::geneesmiddelen() { return page(m_geneesmiddelen); }
FrmAnesthesie &Registry::anesthesie() { return page(m_anesthesie); }
FrmOnderzoeken &Registry::onderzoeken() { return page(m_onderzoeken); }
