/*
 * Runs the turnover report by article on the register frame. The public sel holds the current
 * selection: the dialog edits a copy of it, and the list, the status panels, the payment block and
 * the print heading all read it. The frame asks for rows through Lista() and for printing through
 * Stampaj(). At opening Show() goes through the selection first, and later selections reload the
 * rows already on screen.
 */
#include "retail/promet/Pre_Dnevni_Promet_Maloprodaje.h"

#include "core/Modalno.h"
#include "core/Sat.h"
#include "data/Sesija.h"
#include "data/Tekst.h"
#include "retail/promet/Pre_Dnevni_Promet_Maloprodaje_Sel.h"
#include "retail/racuni/clsZaglavljeMLPracuna.h"
#include "stock/lokacije/clsZLG.h"
#include "ui/forma/SelekcijaOtvaranja.h"
#include "ui/report/Izv_Opsti.h"
#include "ui/report/modStampa.h"

#include <QAction>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPrinterInfo>

namespace zorel {
namespace {

const QString kNaslovPrometaMlp = QStringLiteral("Periodicni izvestaj maloprodaje");
const QString kIznosPrometaMlp = QStringLiteral("##,##0.00");

// Describes a numeric column: right-aligned, with a common width of 1200, so that only the field,
// heading and number format differ.
modRs::KolonaGrida brojPrometaMlp(const char* polje, const char* naslov, const char* format) {
    return {s(polje), s(naslov), 1200, true, modRs::Poravnanje::Desno, QLatin1String(format)};
}

}  // namespace

Pre_Dnevni_Promet_Maloprodaje::Pre_Dnevni_Promet_Maloprodaje(QWidget* parent)
    : Registar({.ime = s("Pre_Dnevni_Promet_Maloprodaje"),
                .naslov = kNaslovPrometaMlp,
                .kolone = {{s("GRP_NAZIV"), s("Grupa"), 1800},
                           {s("ROB_SIFRA"), s("[ifra"), 900},
                           {s("ROB_NAZIV"), s("Naziv"), 3500},
                           {s("JM_OZNAKA"), s("JM"), 500},
                           brojPrometaMlp("Prodato", "Prodato", "##,##0.000"),
                           brojPrometaMlp("Prod_Cen", "Cena", "##,##0.00"),
                           brojPrometaMlp("PRODAJNA_VREDNOST", "Prodajna vrednost", "##,##0.00"),
                           brojPrometaMlp("Zaliha", "Zaliha", "##,##0.000"),
                           {s("Dobavljac"), s("Dobavlja~"), 2000}},
                .filteri = {s("Grp_Naziv"), s("Rob_Naziv")},
                .sume = s("Prodato,Prodajna_Vrednost"),
                .dugmad = {s("Dodaj"), s("Izmeni"), s("Brisi"), s("Vidi"), s("Sort"),
                           s("Selekcija"), s("Filter"), s("Trazi"), s("Stampa"), s("Sum"),
                           s("Prvi"), s("Prethodni"), s("Sledeci"), s("Zadnji")},
                .izborKolona = false},
               parent) {
    // The starting period runs from today 00:00 to tomorrow 00:00: on 8 May that is 8 May to 9
    // May, with both times of day at 00:00.
    const QDate danas = Sat::danas();
    sel.dtOd = danas.startOfDay();
    sel.dtDo = danas.addDays(1).startOfDay();
    sel.dtVremeOd = sel.dtVremeDo = QDateTime(danas, QTime(0, 0));
    // Preselects the register's own location; the id and the name are set together, since the
    // panels show the name while the queries use the id.
    if (const int rb = sesija().lngZlgRedBr; rb > 0) {
        clsZLG zlg;
        const int id = zlg.NadjiZlgIdPoRednomBroju(rb, false, 0);
        if (id > 0 && zlg.PostaviSvojstva(id)) {
            sel.lngZlgId = id;
            sel.strZlg = zlg.strNaziv;
        }
    }
    if (QAction* a = findChild<QAction*>(s("Selekcija")))
        connect(a, &QAction::triggered, this, &Pre_Dnevni_Promet_Maloprodaje::Selekcija);
    QMenu* m = meniNaTraci("mnuMaloprodaja", "Maloprodaja..");
    stavkaMenija(m, "mnuDodaj", "Dodaj");
    stavkaMenija(m, "mnuIzmena", "Izmena ");
    stavkaMenija(m, "mnuBrisanje", "Brisanje");
    krajMenija(m, false);
    izlazNaTraci();
    for (const char* p : {"Panel2", "Panel3", "Panel4"}) panelStatusa(p);
}

void Pre_Dnevni_Promet_Maloprodaje::Show() {
    // When the opening does not go through, the title and panels are left alone.
    if (!OtvoriPoSelekciji(*this, izabrano_, [this] { Selekcija(); })) return;
    setWindowTitle(kNaslovPrometaMlp);
    osveziPanele();
}

void Pre_Dnevni_Promet_Maloprodaje::Selekcija() {
    Pre_Dnevni_Promet_Maloprodaje_Sel d(this);
    // The dialog gets a copy, so leaving it without confirming cannot change the selection that
    // the shown rows belong to.
    d.sel = sel;
    Modalno::PrikaziModalno(&d);
    if (!d.blnSelektovati) {
        // Only a refusal before the first load is reported through the session; once rows are
        // loaded, a cancelled dialog simply leaves the screen as it was.
        if (!ucitan()) sesija().blnOdustao = true;
        return;
    }
    sel = d.sel;
    // During opening nothing is loaded yet, so the values are just stored here; afterwards the
    // rows and the panels must be refreshed together to agree.
    if (ucitan()) {
        Ucitaj();
        osveziPanele();
    }
}

RecordSet Pre_Dnevni_Promet_Maloprodaje::Lista() {
    clsZaglavljeMLPracuna z;
    z.NapuniListuZaPromet(sel.lngZlgId, sel.dtOd, sel.dtDo, sel.dtVremeOd, sel.dtVremeDo,
                          sel.lngKorId, sel.lngSmrId, sel.blnUsluge);
    return z.rsLista;
}

// The date comes from dtOd and dtDo and the time from dtVremeOd and dtVremeDo, whose own date part
// is ignored. A period might read "Razdoblje: 08.05.2024 00:00:00 - 09.05.2024 00:00:00".
void Pre_Dnevni_Promet_Maloprodaje::osveziPanele() {
    const auto panel = [this](const char* ime, const QString& t) {
        if (auto* l = findChild<QLabel*>(QLatin1String(ime))) l->setText(t);
    };
    panel("Panel2", sel.strZlg.isEmpty() ? s("Lager: -") : s("Lager:") + sel.strZlg);
    panel("Panel3", sel.strKor.isEmpty() ? s("Korisnik: -") : s("Korisnik:") + sel.strKor);
    panel("Panel4", s("Razdoblje: ") + sel.dtOd.toString(s("dd.MM.yyyy")) + u' ' +
                        sel.dtVremeOd.toString(s("HH:mm:ss")) + s(" - ") +
                        sel.dtDo.toString(s("dd.MM.yyyy")) + u' ' +
                        sel.dtVremeDo.toString(s("HH:mm:ss")));
}

rptPrometMaloprodaje::Placanja Pre_Dnevni_Promet_Maloprodaje::Placanja() const {
    // All twelve amounts start at zero, so a mode without rows or a method without a row prints as
    // zero.
    rptPrometMaloprodaje::Placanja p{};
    for (int mod = 0; mod < 3; ++mod) {
        clsZaglavljeMLPracuna z;
        z.NapuniListuZaPrometPoNacinimaPlacanja(sel.lngZlgId, sel.dtOd, sel.dtDo, sel.dtVremeOd,
                                                sel.dtVremeDo, sel.lngKorId, sel.lngSmrId,
                                                sel.blnUsluge, mod);
        RecordSet& rs = z.rsNpl;
        if (!rs.IsOpen() || rs.RecordCount() == 0) continue;
        for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext()) {
            const int npl = rs.value(s("Npl_Id")).toInt();
            // Npl_Id 1 to 4 maps to index 0 to 3, and other methods are left out. The amount is
            // assigned, not added, which relies on one row per method in each mode.
            if (npl >= 1 && npl <= 4)
                p[size_t(mod)][size_t(npl - 1)] = rs.value(s("Iznos")).toDouble();
        }
    }
    return p;
}

rptPrometMaloprodaje::Zaglavlje Pre_Dnevni_Promet_Maloprodaje::ZaglavljeStampe() const {
    return {.razdoblje = s("Razdoblje: od ") + sel.dtOd.toString(s("dd.MM.yyyy")) + s(" do ") +
                         sel.dtDo.toString(s("dd.MM.yyyy")),
            .lager = sel.lngZlgId <= 0 ? s("Svi lageri") : s("Lager: ") + sel.strZlg,
            .status = sel.lngSmrId > 0 ? s("Status: ") + sel.strSmr : QString()};
}

void Pre_Dnevni_Promet_Maloprodaje::Stampaj() {
    // With no rows there is nothing to print, so the printer choice is not even offered.
    if (brojRedova() == 0) return;
    const QPrinterInfo stampac = modStampa::IzaberiStampac();
    // If no printer comes back from the choice, the current one is used.
    const QString ime = stampac.isNull() ? modStampa::TrenutniStampac() : stampac.printerName();
    Izv_Opsti::PrikaziIzvestaj(
        rptPrometMaloprodaje::Slozi(modRs::PrikazaniRedovi(grid()), ZaglavljeStampe(), Placanja()),
        ime);
    Prvi();
}

void Pre_Dnevni_Promet_Maloprodaje::keyPressEvent(QKeyEvent* e) {
    // F10 is handled here and not passed on; the other keys keep the frame's behaviour.
    if (e->key() == Qt::Key_F10) return Selekcija();
    Registar::keyPressEvent(e);
}

}  // namespace zorel
