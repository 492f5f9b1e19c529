// F_Ur_Lista: the prints, exports, imports and the documents made from the current invoice.
#include "core/Modalno.h"
#include "core/modMetod.h"
#include "core/modOpsti.h"
#include "core/modStandardneFunkcije.h"
#include "data/Sesija.h"
#include "data/TehnickaGreska.h"
#include "data/modFont.h"
#include "masterdata/artikli/Etikete.h"
#include "purchasing/Opcije.h"
#include "purchasing/RazmenaUR.h"
#include "purchasing/kalkulacije/StampaKalkulacije.h"
#include "purchasing/ulazne/DokumentiIzUR.h"
#include "purchasing/ulazne/F_Ur_Lista.h"
#include "purchasing/ulazne/StampaUR.h"
#include "purchasing/ulazne/UvozStavki.h"
#include "sales/izlazne/F_Ir_Det.h"
#include "ui/dijalozi/Izbori.h"
#include "ui/forma/modRs.h"
#include "ui/izvoz/modExcel.h"
#include "ui/report/modStampa.h"

#include <QCoreApplication>
#include <QDir>
#include <QMenu>
#include <QTableView>
#include "data/Tekst.h"

namespace zorel {
namespace {

namespace msf = modStandardneFunkcije;

// The current header row with the fields that should not show among the header lines emptied.
RecordSet bezPolja(const RecordSet& red, std::initializer_list<const char*> polja) {
    RecordSet r = red;
    if (!r.IsOpen() || r.Eof()) return r;
    for (const char* p : polja)
        if (r.indeksPolja(s(p)) >= 0) r.setValue(s(p), QVariant());
    r.Update();
    return r;
}

QString izaberiFajl(const QString& folder, const QString& nastavak) {
    izbori::Fajla& f = izbori::fajla();
    f.IniPath = folder;
    f.strNastavak = nastavak;
    f.Path.clear();
    izbori::Prikazi(f);
    return f.Path;
}

}  // namespace

void F_Ur_Lista::napraviMenijeIzlaza() {
    QMenu* uvoz = meniNaTraci("mnuUvoz", "Uvoz podataka");
    stavkaMenija(uvoz, "mnuAccessUvoz", "Uvoz iz Access-a", [this] { UvozIzAccessa(false); });
    stavkaMenija(uvoz, "mnuAccessUvozIR", "Uvoz iz Access-a - eksterni izlazni racun",
                 [this] { UvozIzAccessa(true); });
    stavkaMenija(uvoz, "mnuBarKod", "Uvoz CSV fajla iz bar-kod citaca",
                 [this] { UvozBarKodova(); });
    stavkaMenija(uvoz, "mnuUvozTkalnik", "Uvoz iz tekstualnog fajla", [this] { UvozTeksta(); });
    QMenu* izvoz = meniNaTraci("mnuIzvoz", "Izvoz podataka", PravoKomande::Slobodno);
    stavkaMenija(izvoz, "mnuExcelLista", "Lista", [this] { ExcelLista(); });
    stavkaMenija(izvoz, "mnuExcelPojedinacno", "Pojedinacno", [this] { ExcelPojedinacno(); });
    stavkaMenija(izvoz, "mnuAccess", "U Access", [this] { IzvozUAccess(); });
    QMenu* dist = meniNaTraci("mnuDistribuirana", "Distribuirana obrada");
    stavkaMenija(dist, "mnuPrenosNaPJ", "Prenos racuna na poslovnu jedinicu",
                 [this] { PrenosNaPoslovnuJedinicu(); });
}

// ---- prints

void F_Ur_Lista::Stampaj() {
    if (brojRedova() == 0) return;
    spreman_ = false;
    RecordSet rs = modRs::PrikazaniRedovi(grid());
    modStampa::StampajListu(
        rs, grid(), s("Lista ulaznih ra~una"),
        stampaUR::LabeleListe(blnInostrani, lngPlId, strPlNaziv, dtKnjOd, dtKnjDo),
        s("Zur_Vrednost,Zur_Porez"));
    spreman_ = true;
    Prvi();
}

namespace {
// The invoice's note as the one-document print and export show it, without line feeds.
QString napomenaZaStampu(int zurId) {
    clsZur z;
    if (!z.PostaviSvojstva(zurId)) return QString();
    return modFont::WinUYu(modFont::UnicodeUWin(z.strNapomena)).remove(QLatin1Char('\n'));
}
}  // namespace

void F_Ur_Lista::StampajJedan() {
    if (brojRedova() == 0) return;
    const int id = tekuciId();
    clsZur z;
    if (!z.PostaviSvojstva(id)) return;
    const QString napomena = napomenaZaStampu(id);
    const RecordSet red = bezPolja(zaglavlje(id), {"Zur_Red_Br", "Zur_Proknjizeno", "Zur_Storno"});
    RecordSet stavke = modRs::PrikazaniRedovi(gridStavki());
    modStampa::NapuniLabeleFiltera(
        red, stavke, grid(), gridStavki(), s("Ra~un br. ") + QString::number(z.lngRedBr), QString(),
        QString(), true, napomena, s("x"), s("Potpis dokumenta"), false, s("x"), 2, true, s("x"));
    OsveziZaglavlje();
}

void F_Ur_Lista::MaloprodajnaKalkulacija() {
    if (brojRedova() > 0) kalkulacijaUR::Maloprodajna(tekuciId());
}
void F_Ur_Lista::UvoznaKalkulacija() {
    if (brojRedova() > 0) kalkulacijaUR::Uvozna(tekuciId());
}
void F_Ur_Lista::VeleprodajnaKalkulacija() {
    if (brojRedova() > 0) kalkulacijaUR::Veleprodajna(tekuciId());
}

void F_Ur_Lista::StampaNaGestra() {
    if (brojRedova() == 0 || tekuciRed() < 0) return;
    if (modRs::PrikazaniRedovi(gridStavki()).RecordCount() == 0) return;
    if (!vrednost(s("Zur_Proknjizeno")).toBool())
        return void(modOpsti::PrikaziPoruku(2, 2, s("UR"), s("Ra~un treba da bude proknji`en!")));
    modStampa::StampajEtikete(0, 0, tekuciId(), 0, 0);
    show();
}

void F_Ur_Lista::ExcelLista() {
    if (brojRedova() == 0) return;
    spreman_ = false;
    modExcel::IzveziListu(modRs::PrikazaniRedovi(grid()), modRs::Kolone(grid()),
                          QStringLiteral("Ulazni računi"));
    spreman_ = true;
    Pozic();
}

void F_Ur_Lista::ExcelPojedinacno() {
    if (brojRedova() == 0) return;
    const RecordSet red = bezPolja(zaglavlje(tekuciId()), {"Zur_Red_Br", "Zur_Proknjizeno",
                                                           "Zur_Proknjizeno_Fin", "Zur_Storno"});
    modExcel::NapuniLabeleFiltera(
        red, modRs::Kolone(grid()), modRs::PrikazaniRedovi(gridStavki()),
        modRs::Kolone(gridStavki()),
        modFont::ZaPrikaz(s("Ulazni ra~un br. ")) + msf::DajTekstPolja(vrednost(s("Zur_Br_Dok"))),
        napomenaZaStampu(tekuciId()));
    OsveziZaglavlje();
}

// ---- imports

void F_Ur_Lista::UvozBarKodova() {
    if (brojRedova() == 0) return;
    const uvozUR::Racun r{tekuciId(), vrednost(s("Pl_Id")).toInt(), vrednost(s("Zlg_Id")).toInt(),
                          vrednost(s("Zlg_Prod_Cen")).toBool(),
                          vrednost(s("Zlg_Veleprodaja")).toBool()};
    uvozUR::UvozBarKodova(r, izaberiFajl(sesija().strCSVPath, s("*.csv")));
    Pozic();
    OsveziZaglavlje();
}

void F_Ur_Lista::UvozTeksta() {
    if (brojRedova() == 0) return;
    const uvozUR::Racun r{tekuciId(), vrednost(s("Pl_Id")).toInt(), vrednost(s("Zlg_Id")).toInt(),
                          vrednost(s("Zlg_Prod_Cen")).toBool(),
                          vrednost(s("Zlg_Veleprodaja")).toBool()};
    const QString folder = QDir(QCoreApplication::applicationDirPath()).filePath(s("txt"));
    uvozUR::UvozTeksta(r, izaberiFajl(folder, s("*.txt")));
    Pozic();
}

void F_Ur_Lista::UvozIzAccessa(bool izlazniRacun) {
    const QString fajl = izaberiFajl(sesija().strAccessPath, s("*.mdb"));
    if (fajl.isEmpty() || fajl.right(3).toUpper() != s("MDB")) return;
    try {
        if (izlazniRacun)
            RazmenaUR::UveziIzlazniRacun(fajl, 0);
        else
            RazmenaUR::UveziUlazniRacun(fajl, 0);
    } catch (const std::exception& e) {
        // The import wrote nothing; its reason (a refused line names it) is shown.
        modOpsti::PrikaziOpisGreske(e);
        return;
    }
    Ucitaj();
    Pozic();
}

void F_Ur_Lista::IzvozUAccess() {
    if (brojRedova() == 0) return;
    RazmenaUR::IzveziUlazniRacun(tekuciId());
    modOpsti::PrikaziPoruku(1, 1, s("Ulazni ra~un"), s("Gotovo."));
    OsveziZaglavlje();
}

// ---- documents made from the invoice

void F_Ur_Lista::NapraviPrijemnicu() {
    if (brojRedova() == 0) return;
    const int opcija = purchasing::IzaberiOpciju("Jednu", "Sve");
    if (opcija == 1) {
        dokumentiIzUR::NapraviPrijemnice({tekuciId()});
        OsveziZaglavlje();
    } else if (opcija == 2) {
        spreman_ = false;
        std::vector<int> ids;
        for (RecordSet r = modRs::PrikazaniRedovi(grid()); r.IsOpen() && !r.Eof(); r.MoveNext())
            ids.push_back(r.value(s("Zur_ID")).toInt());
        dokumentiIzUR::NapraviPrijemnice(ids);
        spreman_ = true;
        Ucitaj();
        Pozic();
    }
}

void F_Ur_Lista::PravljenjeNivelacije() {
    if (brojRedova() == 0) return;
    // The levelling is made only when its register can show it.
    if (!modMetod::jeRegistrovana(s("F_Nivelacije_List"))) return modMetod::MeniNijeDefinisan();
    if (dokumentiIzUR::NivelacijaKnjizare(tekuciId()) > 0)
        modMetod::OtvoriFormu(s("F_Nivelacije_List"), false);
}

void F_Ur_Lista::PravljenjePrenosnice() {
    if (brojRedova() == 0 || modRs::PrikazaniRedovi(gridStavki()).RecordCount() == 0) return;
    if (!vrednost(s("Zur_Proknjizeno")).toBool() &&
        modOpsti::PrikaziPoruku(3, 3, s("Prenos"),
                                s("Ra~un nije proknji`en, te prodajne cene nisu formirane!!! "
                                  "@elite li IPAK da napravite prenosnicu?")) != modOpsti::IzlazDa)
        return;
    dokumentiIzUR::Prenosnica(tekuciId(), vrednost(s("Zlg_Id")).toInt(),
                              msf::DajTekstPolja(vrednost(s("Zlg_Naziv"))));
}

void F_Ur_Lista::PravljenjeIzlaznogRacuna() {
    if (brojRedova() == 0 || modRs::PrikazaniRedovi(gridStavki()).RecordCount() == 0) return;
    const int opcija = purchasing::IzaberiOpciju("Doma}i", "Inostrani");
    F_Ir_Det d(this);
    d.EditMod = 2;
    d.blnInostrani = opcija == 2;
    F_Ir_Det::Unapred u;
    u.lngZlgId = vrednost(s("Zlg_Id")).toInt();
    u.strLager = msf::DajTekstPolja(vrednost(s("Zlg_Naziv")));
    d.PostaviUnapred(u);
    Modalno::PrikaziModalno(&d);
    if (d.Zir_Id <= 0) return;
    dokumentiIzUR::StavkeIzlaznogRacuna(tekuciId(), d.Zir_Id);
    if (modOpsti::PrikaziPoruku(3, 3, s("Ulazni ra~un!"),
                                s("@elite li otvoriti novi izlazni ra~un ?")) != modOpsti::IzlazDa)
        return;
    QObject* lista = modMetod::NapraviFormu(s("F_Ir_Lista"));
    if (!lista) return modMetod::MeniNijeDefinisan();
    lista->setProperty("lngZirId", d.Zir_Id);
    QMetaObject::invokeMethod(lista, "Show");
}

void F_Ur_Lista::PovezivanjeSaPorudzbinama() {
    if (brojRedova() == 0) return;
    QObject* f = modMetod::NapraviFormu(s("F_Porudzbenica_Zatvaranje"));
    if (!f) return modMetod::MeniNijeDefinisan();
    f->setProperty("lngZurId", tekuciId());
    f->setProperty("strZur", msf::DajTekstPolja(vrednost(s("Zur_Br_Dok"))));
    Modalno::PrikaziModalno(f);
}

void F_Ur_Lista::PrenosNaPoslovnuJedinicu() {
    if (brojRedova() > 0) dokumentiIzUR::PrenosNaPoslovnuJedinicu(tekuciId());
}

}  // namespace zorel
