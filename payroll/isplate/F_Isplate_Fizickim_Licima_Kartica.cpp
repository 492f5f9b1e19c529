/*
 * Lists the payments of one person, held in lngFlId and strFl, and sends the shown rows to print
 * or Excel. Show asks for a person once if the caller gave none, and Selekcija replaces the person
 * and reloads. Both set the status panel after the list is read, and Lista builds its set from
 * whatever id is current. With an id below 1 the list is empty but has its full set of fields.
 */
#include "payroll/isplate/F_Isplate_Fizickim_Licima_Kartica.h"

#include "data/Tekst.h"
#include "data/modFont.h"
#include "masterdata/osobe/F_FL_Izbor.h"
#include "ui/forma/GridKolone.h"
#include "ui/forma/modRs.h"
#include "ui/izvoz/modExcel.h"
#include "ui/report/modStampa.h"

#include <QLabel>

namespace zorel {
namespace {

// The helper k fixes what the columns share; only the amount passes a number format.
modRs::KoloneGrida koloneKarticeFL() {
    const auto k = [](const char* polje, const char* naslov, int sirina, const QString& f = {}) {
        return modRs::KolonaGrida{s(polje), s(naslov), sirina, true, modRs::Poravnanje::Opste, f};
    };
    return {k("Zifl_Red_Br", "Red.br.", 700),
            k("Zifl_Datum", "Datum", 1100),
            k("Vifl_NAZIV", "Vrsta", 2500),
            k("Ops_NAZIV", "Op{tina", 1800),
            k("Ifl_Iznos", "Iznos", 1300, s("##,##0.00")),
            k("Ifl_Zaposlen", "Zaposlen", 900)};
}

// Lista goes through this table twice, once to define the fields and once to collect each row's
// values, so the order here keeps value and field together. A column shown in the grid needs its
// field in this table.
constexpr forma::PoljeKopije kPoljaKarticeFL[] = {
    {"Ifl_Id", AdoTip::adInteger, 4},
    {"Fl_Id", AdoTip::adInteger, 4},
    {"Zifl_Red_Br", AdoTip::adInteger, 4},
    {"Zifl_Datum", AdoTip::adDate, 8},
    {"Vifl_Id", AdoTip::adInteger, 4},
    {"Vifl_NAZIV", AdoTip::adVarWChar, 100},
    {"Npl_NAZIV", AdoTip::adVarWChar, 50},
    {"Fl_Naziv", AdoTip::adVarWChar, 100},
    {"Ops_NAZIV", AdoTip::adVarWChar, 100},
    {"Ifl_Iznos", AdoTip::adDouble, 8},
    {"MES_NAZIV", AdoTip::adVarWChar, 100},
    {"Vifl_Doprinos", AdoTip::adDouble, 8},
    {"Vifl_Doprinos_Zdravstvo", AdoTip::adDouble, 8},
    {"Vifl_Porez", AdoTip::adDouble, 8},
    {"Vifl_Procenat_Normiranja", AdoTip::adDouble, 8},
    {"Vifl_OPJ", AdoTip::adInteger, 4},
    {"Ifl_Zaposlen", AdoTip::adBoolean, 1},
};

}  // namespace

F_Isplate_Fizickim_Licima_Kartica::F_Isplate_Fizickim_Licima_Kartica(QWidget* parent)
    : RegistarSelekcije({.ime = s("F_Isplate_Fizickim_Licima_Kartica"),
                         .naslov = s("Isplate fizickim licima - KARTICA"),
                         .kolone = koloneKarticeFL(),
                         .filteri = {s("Vifl_NAZIV")},
                         .sume = s("Ifl_Iznos")},
                        "mnuKartica", "Kartica..", parent) {
    panel3_ = panelStatusa("Panel3");
}

void F_Isplate_Fizickim_Licima_Kartica::Show() {
    // The flag is set before the picker opens, so the question comes at most once, even if no one
    // is chosen. A caller that sets lngFlId above 0 skips the picker altogether.
    if (!izabrano_) {
        izabrano_ = true;
        if (lngFlId < 1) {
            const F_FL_Izbor::Rezultat r = F_FL_Izbor::Izaberi();
            lngFlId = r.Fl_Id;
            strFl = r.Fl_Id > 0 ? r.Fl_Naziv : QString();
        }
    }
    Registar::Show();
    panel3_->setText(strFl);
}

// The picker's result replaces the person whatever it is; an id below 1 leads to an empty list.
// The id must be set before Ucitaj, because Lista reads it.
void F_Isplate_Fizickim_Licima_Kartica::Selekcija() {
    const F_FL_Izbor::Rezultat r = F_FL_Izbor::Izaberi();
    lngFlId = r.Fl_Id;
    strFl = r.Fl_Naziv;
    Ucitaj();
    panel3_->setText(strFl);
}

RecordSet F_Isplate_Fizickim_Licima_Kartica::Lista() {
    QVector<PoljeDefinicija> p;
    for (const forma::PoljeKopije& f : kPoljaKarticeFL)
        p.push_back({QLatin1String(f.ime), f.tip, f.velicina});
    RecordSet rs = RecordSet::napravi(p);
    isplate_.IzlistajKarticu(lngFlId);
    // The id is tested again here, so rows are copied only for a real person, whatever set the
    // call above left open.
    if (lngFlId > 0 && isplate_.rsLista.IsOpen())
        for (RecordSet r = isplate_.rsLista.Clone(); !r.Eof(); r.MoveNext()) {
            QVector<QVariant> red;
            for (const forma::PoljeKopije& f : kPoljaKarticeFL)
                red << r.value(QLatin1String(f.ime));
            rs.dodajRed(red);
        }
    rs.zavrsiUcitavanje();
    return rs;
}

QString F_Isplate_Fizickim_Licima_Kartica::naslovKartice() const {
    return s("Kartica fizi~kog lica: ") + modFont::WinUYu(modFont::UnicodeUWin(strFl));
}

void F_Isplate_Fizickim_Licima_Kartica::Stampaj() {
    if (brojRedova() == 0) return;
    // Only the rows the grid shows at this moment are printed, so a filter also narrows the print
    // and its total of Ifl_Iznos.
    RecordSet rs = modRs::PrikazaniRedovi(grid());
    modStampa::StampajListu(rs, grid(), naslovKartice(), RecordSet(), s("Ifl_Iznos"));
    Prvi();
}

void F_Isplate_Fizickim_Licima_Kartica::UExcel() {
    modExcel::IzveziListu(
        grid(), modFont::WinUUnicode(modFont::YuUWin(s("Kartica fizi~kog lica: ") + strFl)));
    Prvi();
}

}  // namespace zorel
