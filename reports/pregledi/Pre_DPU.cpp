/*
 * Shows a computed stock list for one location and a period and prints the rows on screen. Show()
 * proposes the dates and the location once, IzaberiSopstveno() lets the user change them in a
 * modal dialog, and Lista() turns the results of dpu_ into a record set of its own, with an
 * ordinal and derived columns. Stampaj() takes the rows from the grid instead of querying again,
 * so the print agrees with the list. The fields lngZlgId, strZlg, dtOd and dtDo are the state that
 * all these steps share.
 */
#include "reports/pregledi/Pre_DPU.h"

#include "core/Modalno.h"
#include "core/Sat.h"
#include "core/Zaokruzi.h"
#include "core/modStandardneFunkcije.h"
#include "data/Sesija.h"
#include "data/Tekst.h"
#include "data/modFont.h"
#include "reports/pregledi/Pre_DPU_Sel.h"
#include "reports/pregledi/rptDPU.h"
#include "stock/lokacije/clsZLG.h"
#include "ui/forma/modRs.h"
#include "ui/report/Izv_Opsti.h"
#include "ui/report/modStampa.h"

#include <QMenu>

namespace zorel {
namespace {

using modStandardneFunkcije::DajBrojPolja;
using modStandardneFunkcije::DajTekstPolja;

// The field order is a contract with dodajRedDPU(), which passes its values by position; a field
// added or moved here has to be changed there too.
const QVector<PoljeDefinicija>& poljaDPU() {
    static const QVector<PoljeDefinicija> p{{s("Red_Br"), AdoTip::adInteger, 4},
                                            {s("Rob_Sifra"), AdoTip::adVarWChar, 5},
                                            {s("Rob_Naziv"), AdoTip::adVarWChar, 255},
                                            {s("Por_Stopa"), AdoTip::adDouble, 8},
                                            {s("Jm_Oznaka"), AdoTip::adVarWChar, 10},
                                            {s("Slg_Prod_Cen"), AdoTip::adDouble, 8},
                                            {s("Stanje_Pre"), AdoTip::adDouble, 8},
                                            {s("Primljeno"), AdoTip::adDouble, 8},
                                            {s("Ukupno"), AdoTip::adDouble, 8},
                                            {s("Utrosena_Kolicina"), AdoTip::adDouble, 8},
                                            {s("Utrosena_Vrednost"), AdoTip::adDouble, 8},
                                            {s("Kolicina_Zaliha"), AdoTip::adDouble, 8},
                                            {s("Vrednost_Zaliha"), AdoTip::adDouble, 8}};
    return p;
}

Registar::Opis opisDPU() {
    namespace Poravnanje = modRs::Poravnanje;
    QStringList dugmad = EkranListe::dugmad(true);
    // The screen has no item list below the main one, so the button for it is taken out of the
    // standard set.
    dugmad.removeAll(s("Stavke"));
    const auto broj = [](const char* polje, const char* naslov, int sirina) {
        return modRs::KolonaGrida{QLatin1String(polje), QLatin1String(naslov), sirina, true,
                                  Poravnanje::Desno,    s("##,##0.00")};
    };
    Registar::Opis o{
        .ime = s("Pre_DPU"),
        .naslov = s("DPU"),
        .kolone = {{"Red_Br", "Rbr.", 420, true, Poravnanje::Centar},
                   {"Rob_Sifra", "[ifra", 705, true, Poravnanje::Levo},
                   {"Rob_Naziv", "Roba", 2310, true, Poravnanje::Levo},
                   {"Jm_Oznaka", "Jm", 480, true, Poravnanje::Levo},
                   broj("Slg_Prod_Cen", "Prodajna cena", 825),
                   broj("Stanje_Pre", "Stanje prethodnog dana", 1050),
                   broj("Primljeno", "Primljeno", 870),
                   broj("Ukupno", "UKUPNO", 900),
                   broj("Utrosena_Kolicina", "Utro{eno  koli~ina", 855),
                   broj("Utrosena_Vrednost", "Utro{eno  vrednost", 870),
                   broj("Kolicina_Zaliha", "Koli~ina  ZALIHA", 840),
                   broj("Vrednost_Zaliha", "Vrednost  ZALIHA", 1005),
                   {"Por_Stopa", "Por_Stopa", 0, false}},
        .filteri = {s("Rob_Naziv")},
        .sume = s("Utrosena_Vrednost,Vrednost_Zaliha"),
        .dugmad = dugmad,
    };
    // One condition serves both states of the filter frame, boxes empty and frame closed, so a row
    // without a goods name is left out in either.
    const modRs::Uslov sNazivom{.polje = s("Rob_Naziv"), .vrsta = modRs::Uslov::Vrsta::Neprazan};
    o.sviPrazni = sNazivom;
    o.zatvoren = sNazivom;
    return o;
}

EkranListe::Porodica porodicaDPU() {
    return {.selekcija = EkranListe::Porodica::Selekcija::Sopstvena};
}

// One result row appended with the running ordinal and the computed fields.
void dodajRedDPU(RecordSet& z, RecordSet rs, int& rbr) {
    // A closed result adds no rows and leaves the ordinal where it was.
    if (!rs.IsOpen()) return;
    for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext()) {
        const double stanje = DajBrojPolja(rs.value(s("Stanje")));
        const double primljeno = DajBrojPolja(rs.value(s("Primljeno")));
        const double utroseno = DajBrojPolja(rs.value(s("Utroseno")));
        const double cena = DajBrojPolja(rs.value(s("Slg_Prod_Cen")));
        // The opening stock is worked back from the closing one. With a closing stock of 12, 5
        // received and 3 used, it is 12 - 5 + 3 = 10; the total column is then 10 + 5 = 15, and 15
        // less the 3 used gives the 12 again. At a price of 50 the stock value is 600.
        const double pre = stanje - primljeno + utroseno;
        // The ordinal is a reference raised after use, so the next list continues the count: after
        // rows 1 to 7 it starts at 8.
        z.dodajRed({rbr++, DajTekstPolja(rs.value(s("Rob_Sifra"))),
                    DajTekstPolja(rs.value(s("Rob_NAZIV"))), DajBrojPolja(rs.value(s("Por_Stopa"))),
                    DajTekstPolja(rs.value(s("Jm_Oznaka"))), cena, pre, primljeno, pre + primljeno,
                    utroseno, DajBrojPolja(rs.value(s("Utrosena_Vrednost"))), stanje,
                    ZaokruziOdNule(cena * stanje, 2)});
    }
}

}  // namespace

Pre_DPU::Pre_DPU(QWidget* parent) : EkranListe(opisDPU(), porodicaDPU(), parent) {
    // "Stampa" prints; add, change and delete do nothing.
    QMenu* m = meniNaTraci("mnuDPU", "DPU..");
    stavkaMenija(m, "mnuDodaj", "Dodaj", "Dodaj");
    stavkaMenija(m, "mnuIzmena", "Izmena ", "Izmeni");
    stavkaMenija(m, "mnuBrisi", "Brisanje", "Brisi");
    stavkaMenija(
        m, "mnuStampa", "Stampa", [this] { Stampaj(); }, PravoKomande::Stampa);
    stavkaMenija(
        m, "mnuIzlaz1", "Izlaz", [this] { close(); }, PravoKomande::Slobodno);
    izlazNaTraci();
}

void Pre_DPU::Show() {
    // Done at the first show; later shows keep the dates and the location chosen last. A location
    // set beforehand through lngZlgId is kept as well.
    if (!postavljen_) {
        postavljen_ = true;
        dtOd = dtDo = Sat::danas().startOfDay();
        const int redBr = sesija().lngZlgRedBr;
        if (redBr > 0 && lngZlgId < 1) {
            clsZLG zlg;
            // The register's own location is the starting value. If the list of locations whose
            // IdDiskont equals it has rows, the first of them replaces it.
            lngZlgId = zlg.NadjiZlgIdPoRednomBroju(redBr, false, 0);
            UslovZLG u;
            u.delovi.push_back({UslovZLG::Kolona::IdDiskont, UslovZLG::Op::Jednako, lngZlgId});
            if (zlg.NapuniListu(u) && zlg.rsLista.IsOpen() && zlg.rsLista.RecordCount() > 0) {
                zlg.rsLista.MoveFirst();
                lngZlgId = zlg.rsLista.value(s("Zlg_Id")).toInt();
            }
            // The name belongs to whichever id was settled on; it stays empty when there is no id
            // or its properties can't be loaded.
            strZlg = lngZlgId > 0 && zlg.PostaviSvojstva(lngZlgId) ? zlg.strNaziv : QString();
        }
    }
    EkranListe::Show();
}

bool Pre_DPU::IzaberiSopstveno() {
    Pre_DPU_Sel sel;
    sel.lngZlgId = lngZlgId;
    sel.strZlg = strZlg;
    sel.dtOd = dtOd;
    sel.dtDo = dtDo;
    Modalno::PrikaziModalno(&sel);
    // Without a confirmed choice the location and the dates stay as they were, and the caller gets
    // false.
    if (!sel.blnSelektovati) return false;
    lngZlgId = sel.lngZlgId;
    strZlg = sel.strZlg;
    dtOd = sel.dtOd;
    dtDo = sel.dtDo;
    return true;
}

RecordSet Pre_DPU::Lista() {
    RecordSet z = RecordSet::napravi(poljaDPU());
    int rbr = 1;
    // A negative id is passed on as 0, like no location.
    const int zlg = lngZlgId > 0 ? lngZlgId : 0;
    if (sesija().strVrstaDelatnosti != QLatin1String("UGOSTITELJ")) {
        dpu_.Izlistaj(zlg, dtOd, dtDo);
        dodajRedDPU(z, dpu_.rsLista, rbr);
    } else {
        // The four results are read from the same dpu_.rsLista, so each is copied into z before
        // the next call. The order of this array is the order of the groups on screen.
        for (auto f :
             {&clsDPU::Izlistaj_DPU_U_Kafani_ROB_1, &clsDPU::Izlistaj_DPU_U_Kafani_ROB_2,
              &clsDPU::Izlistaj_DPU_U_Kafani_ROB_3, &clsDPU::Izlistaj_DPU_U_Kafani_PRO_1}) {
            (dpu_.*f)(zlg, dtOd, dtDo);
            dodajRedDPU(z, dpu_.rsLista, rbr);
        }
    }
    z.zavrsiUcitavanje();
    return z;
}

QString Pre_DPU::TekstNaDan() const {
    const QString f = s("dd.MM.yyyy");
    // The times of day don't count here. Equal dates give "Na dan: 05.03.2024", different ones "Od
    // 01.03.2024 do: 05.03.2024".
    if (dtOd.date() == dtDo.date()) return s("Na dan: ") + dtDo.date().toString(f);
    return s("Od ") + dtOd.date().toString(f) + s(" do: ") + dtDo.date().toString(f);
}

void Pre_DPU::Stampaj() {
    // With no rows on screen nothing is printed and no viewer opens.
    if (brojRedova() == 0) return;
    // The location name goes from Unicode to Win and from Win to Yu, so that it ends in the same
    // coding as the rows, which KopirajRsUYu() converts.
    const auto yu = [](const QString& t) { return modFont::WinUYu(modFont::UnicodeUWin(t)); };
    const auto model = rptDPU::Slozi(modRs::KopirajRsUYu(modRs::PrikazaniRedovi(grid())),
                                     yu(strZlg), TekstNaDan());
    Izv_Opsti::PrikaziIzvestaj(model, modStampa::TrenutniStampac());
}

}  // namespace zorel
