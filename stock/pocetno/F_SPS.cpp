#include "stock/pocetno/F_SPS.h"

#include "core/Modalno.h"
#include "core/modMetod.h"
#include "core/modOpsti.h"
#include "core/modStandardneFunkcije.h"
#include "data/Sesija.h"
#include "data/Tekst.h"
#include "stock/pocetno/clsSPS.h"
#include "ui/forma/DokumentKolone.h"

#include <QAction>
#include <QLabel>
#include <memory>

namespace zorel {
namespace {

using namespace modStandardneFunkcije;
const QString kNaslovSPS = QStringLiteral("Stavka po~etnog stanja");

}  // namespace

F_SPS::F_SPS(QWidget* parent)
    : Registar(
          {.ime = s("F_SPS"),
           .naslov = s("Stavke pocetnog stanja"),
           .kolone = forma::koloneDokumenta(dokument::opisi(kStavkaPocetnogStanja)),
           .filteri = {s("Rob_Naziv")},
           .sume = s("Vrednost"),
           .dugmad = {s("Dodaj"), s("Brisi"), s("Filter"), s("Prvi"), s("Prethodni"), s("Sledeci"),
                      s("Zadnji")},
           .izmenljiva = {s("Sps_Kolicina"), s("Sps_Pros_Cen"), s("Sps_Prod_Cen"), s("Vrednost")}},
          parent) {}

void F_SPS::SnimiIzmenuCelije(StavkaPocetnogStanja& l, const QString& polje, double v) {
    if (polje.compare(QLatin1String("Sps_Kolicina"), Qt::CaseInsensitive) == 0)
        l.kolicina = v;
    else if (polje.compare(QLatin1String("Sps_Pros_Cen"), Qt::CaseInsensitive) == 0)
        l.prosCen = v;
    else if (polje.compare(QLatin1String("Sps_Prod_Cen"), Qt::CaseInsensitive) == 0)
        l.prodCen = v;
    else if (polje.compare(QLatin1String("Vrednost"), Qt::CaseInsensitive) == 0)
        l.prosCen = l.kolicina != 0 ? v / l.kolicina : 0;
}

bool F_SPS::proknjizeno() const { return zps_.blnKnj; }

void F_SPS::primeniZakljucavanje() {
    for (const char* k : {"Dodaj", "Brisi"})
        if (QAction* a = findChild<QAction*>(QLatin1String(k))) a->setEnabled(!proknjizeno());
}

void F_SPS::Show() {
    zps_.PostaviSvojstva(lngZpsId);
    Registar::Show();
    setWindowTitle(s("Stavke pocetnog stanja"));
    if (QLabel* p = findChild<QLabel*>(s("Panel2"))) p->setText(zps_.ZlgNaziv);
    primeniZakljucavanje();
}

RecordSet F_SPS::Lista() {
    clsSPS st;
    st.NapuniListu(lngZpsId);
    return st.rsLista;
}

void F_SPS::Dodaj() {
    if (proknjizeno() || lngZpsId <= 0) return;
    std::unique_ptr<QObject> izbor(modMetod::NapraviFormu(s("F_Roba_Izbor")));
    if (!izbor) return modMetod::MeniNijeDefinisan();
    Modalno::PrikaziModalno(izbor.get());
    const int rob = izbor->property("Rob_Id").toInt();
    if (rob <= 0) return;
    clsSPS st;
    st.PostaviInicijalneVrednosti(lngZpsId);
    st.lngRobId = rob;
    if (st.Dodaj(lngZpsId) > 0) Ucitaj();
}

void F_SPS::Brisi() {
    if (proknjizeno() || tekuciRed() < 0) return;
    if (modOpsti::PrikaziPoruku(3, 3, kNaslovSPS, s("Jeste li sigurni?")) != modOpsti::IzlazDa)
        return;
    if (!clsSPS().Brisi(vrednost(s("Sps_Id")).toInt()))
        return modOpsti::PrikaziGresku(kNaslovSPS, s("Neuspe{no brisanje"));
    UkloniRed();
}

// The line read afresh, the cell applied and saved (nothing saved when posted), the row
// rewritten with what is stored.
void F_SPS::RedIzmenjen(RecordSet& red, const QString& polje) {
    const int id = red.value(s("Sps_Id")).toInt();
    clsSPS st;
    if (id <= 0 || !st.PostaviSvojstva(id)) return;
    if (!proknjizeno()) {
        StavkaPocetnogStanja l;
        l.kolicina = st.dblKolicina;
        l.prosCen = st.dblProsCen;
        l.prodCen = st.dblProdCen;
        SnimiIzmenuCelije(l, polje, DajBrojPolja(red.value(polje)));
        st.dblKolicina = l.kolicina;
        st.dblProsCen = l.prosCen;
        st.dblProdCen = l.prodCen;
        st.Izmeni(id);
        st.PostaviSvojstva(id);
    }
    red.setValue(s("Sps_Kolicina"), st.dblKolicina);
    red.setValue(s("Sps_Pros_Cen"), st.dblProsCen);
    red.setValue(s("Sps_Prod_Cen"), st.dblProdCen);
    red.setValue(s("Vrednost"), st.dblKolicina * st.dblProsCen);
    red.Update();
    OsveziRed(red);
}

}  // namespace zorel
