#pragma once
// The single instance of every page. A page is created on first access, hidden and in its
// start state, and lives until the registry goes at the end of the program. Each page is
// handed the registry in its constructor and reaches the others through it.

#include "core/answers.h"
#include "kit/pageframe.h"

#include <memory>

class FrmLeeftijd;
class FrmHeelkunde;
class FrmAsa;
class FrmObees;
class FrmAnemie;
class FrmComorbiditeit;
class FrmGeneesmiddelen;
class FrmAnesthesie;
class FrmOnderzoeken;

class Registry final : public PageSet {
public:
    explicit Registry(Platform &platform);
    ~Registry();
    Registry(const Registry &) = delete;
    Registry &operator=(const Registry &) = delete;

    Platform &platform() override { return m_platform; }
    ActivationTracker &activation() override { return *m_activation; }
    PageFrame &page(Page page) override;
    bool &maximaal() override;

    FrmLeeftijd &leeftijd();
    FrmHeelkunde &heelkunde();
    FrmAsa &asa();
    FrmObees &obees();
    FrmAnemie &anemie();
    FrmComorbiditeit &comorbiditeit();
    FrmGeneesmiddelen &geneesmiddelen();
    FrmAnesthesie &anesthesie();
    FrmOnderzoeken &onderzoeken();

    // The answers of every question page; a page not made yet holds its start state, and
    // reading creates none.
    PatientAnswers answers() const;

private:
    template <typename PageType> PageType &created(std::unique_ptr<PageType> &slot);

    Platform &m_platform;
    std::unique_ptr<ActivationTracker> m_activation;
    std::unique_ptr<FrmLeeftijd> m_leeftijd;
    std::unique_ptr<FrmHeelkunde> m_heelkunde;
    std::unique_ptr<FrmAsa> m_asa;
    std::unique_ptr<FrmObees> m_obees;
    std::unique_ptr<FrmAnemie> m_anemie;
    std::unique_ptr<FrmComorbiditeit> m_comorbiditeit;
    std::unique_ptr<FrmGeneesmiddelen> m_geneesmiddelen;
    std::unique_ptr<FrmAnesthesie> m_anesthesie;
    std::unique_ptr<FrmOnderzoeken> m_onderzoeken;
};
