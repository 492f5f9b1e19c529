/*
 * Shows the ledger card of one legal or natural person for a period, prints it in two layouts,
 * exports it to Excel and leads on to the open-items screen. What to show lives in the
 * SelekcijaKartice base, which Selekcija exchanges as a block with its dialog; ucitajKarticu then
 * sets the columns, reloads through Lista and writes the status panels. That reload does nothing
 * until a partner id is set, so giving up the first selection without a preset partner leaves an
 * empty screen open.
 */
#include "finance/kartice/F_PL_Kartica.h"

#include "core/Modalno.h"
#include "core/Sat.h"
#include "core/modMetod.h"
#include "finance/kartice/F_PL_Kartica_Sel.h"
#include "finance/kartice/ListaKartice.h"
#include "finance/kartice/StampaKartice.h"
#include "finance/kartice/rptPlKartica.h"
#include "ui/Aplikacija.h"
#include "ui/IzborOkvir.h"
#include "ui/forma/modRs.h"
#include "ui/izvoz/modExcel.h"
#include "ui/report/Izv_Opsti.h"
#include "ui/report/StranicaModel.h"
#include "ui/report/modStampa.h"

#include <QAction>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QTableView>
#include <QToolBar>
#include <QToolButton>
#include <memory>
#include "data/Tekst.h"
#include "ui/forma/SelekcijaOtvaranja.h"

namespace zorel {
namespace {

const QString kNaslovKarticePLKartica = QStringLiteral("Pravna lica - finansijska kartica");

// All twelve columns are declared each time and the two flags only hide some: a natural person
// loses the booking and due dates, and the standard card loses Uplata.
// koloneKarticePLKartica(false, true) thus shows nine.
modRs::KoloneGrida koloneKarticePLKartica(bool pravno, bool standardna) {
    const auto k = [](const char* polje, const char* naslov, int sirina, const char* format,
                      bool vidljiva = true) {
        return modRs::KolonaGrida{
            s(polje),
            s(naslov),
            sirina,
            vidljiva,
            *format && format[0] == '#' ? modRs::Poravnanje::Desno : modRs::Poravnanje::Opste,
            s(format)};
    };
    return {k("Datum", "Datum", 850, "dd.MM.yy"),
            k("Datum_Knjizenja", "Datum knji`enja", 850, "dd.MM.yy", pravno),
            k("Datum_Valute", "Valuta", 850, "dd.MM.yy", pravno),
            k("Opis", "Dok", 700, ""),
            k("Red_Br", "Rbr", 600, ""),
            k("Br_Dok", "Br.dok.", 1100, ""),
            k("Lager", "Lager/TR", 1500, ""),
            k("Duguje", "Duguje", 1200, "##,##0.00"),
            k("Potrazuje", "Potra`uje", 1200, "##,##0.00"),
            k("Stanje", "Stanje", 1200, "##,##0.00"),
            k("Uplata", "Uplata", 1200, "##,##0.00", !standardna),
            k("Napomena", "Napomena", 2500, "")};
}

}  // namespace

F_PL_Kartica::F_PL_Kartica(QWidget* parent)
    : Registar({.ime = s("F_PL_Kartica"),
                .naslov = kNaslovKarticePLKartica,
                .kolone = koloneKarticePLKartica(true, true),
                .filteri = {s("Opis"), s("Br_Dok")},
                .bezPraznog = s("Opis"),
                .bezPraznogPosleSkrivanja = true,
                .dugmad = {s("Dodaj"), s("Izmeni"), s("Brisi"), s("Vidi"), s("Sort"),
                           s("Selekcija"), s("Filter"), s("Trazi"), s("Stampa"), s("Prvi"),
                           s("Prethodni"), s("Sledeci"), s("Zadnji")},
                .izborKolona = false},
               parent) {
    panel2_ = findChild<QLabel*>(s("Panel2"));
    panel3_ = panelStatusa("Panel3");
    panel4_ = panelStatusa("Panel4");
    if (QAction* a = findChild<QAction*>(s("Selekcija")))
        connect(a, &QAction::triggered, this, &F_PL_Kartica::Selekcija);
    // "Stampa" prints the standard layout; its drop-down either layout.
    if (QAction* a = findChild<QAction*>(s("Stampa"))) {
        auto* m = new QMenu(this);
        stavkaMenija(m, "tblStampaStandard", "1. Standardna kartica", [this] { Stampaj(); });
        stavkaMenija(m, "tblStampaEUR", "2. Stampa - kursne razlike", [this] { StampajEUR(); });
        a->setMenu(m);
        if (auto* b =
                qobject_cast<QToolButton*>(findChild<QToolBar*>(s("Toolbar1"))->widgetForAction(a)))
            b->setPopupMode(QToolButton::MenuButtonPopup);
    }
    // The card keeps its date order: a click on a heading sorts nothing.
    grid()->horizontalHeader()->setSectionsClickable(false);
    napraviMenije();
}

void F_PL_Kartica::napraviMenije() {
    QMenu* pl = meniNaTraci("mnuPL", "Pravna lica..");
    QMenu* izvoz = pl->addMenu(s("Izvoz podataka"));
    postaviPravo(izvoz, PravoKomande::Slobodno);
    izvoz->menuAction()->setObjectName(s("mnuIzvoz"));
    stavkaMenija(izvoz, "mnuExcel", "U Excel", [this] { UExcel(); });
    stavkaMenija(izvoz, "mnuWord", "U Word");
    stavkaMenija(
        pl, "mnuStampa", "Stampa", [this] { Stampaj(); }, PravoKomande::Stampa);
    stavkaMenija(
        pl, "mnuIzlaz1", "Izlaz", [this] { close(); }, PravoKomande::Slobodno);
    QMenu* izv = meniNaTraci("mnuIzvestaji", "Izvestaji..", PravoKomande::Vidi);
    stavkaMenija(izv, "mnuIOS", "IOS", [this] { IOS(); });
    izlazNaTraci();
}

void F_PL_Kartica::Show() {
    if (!otvorena_) {
        otvorena_ = true;
        const int godina = Sat::danas().year();
        // The caller's type and dates are kept and only gaps are filled: in 2024 the period
        // becomes 1 January to 31 December 2024. The two flags below are set to true whatever the
        // caller gave.
        if (strTip.isEmpty()) strTip = s("zbirno");
        if (!dtOd.isValid()) dtOd = QDateTime(QDate(godina, 1, 1), QTime(0, 0));
        if (!dtDo.isValid()) dtDo = QDateTime(QDate(godina, 12, 31), QTime(0, 0));
        blnStatusIR = true;
        blnStandardna = true;
        Selekcija();
    }
    // The dialog ran while the screen was hidden, so Selekcija did not load; the card is read
    // here, and again on each later Show.
    Registar::Show();
    ucitajKarticu();
}

// The dialog's values replace the card's only when it names a partner; the card is read again
// in every case once shown.
void F_PL_Kartica::Selekcija() {
    F_PL_Kartica_Sel sel(this);
    // Only the SelekcijaKartice part is copied, here and on the way back; the window parts of the
    // two objects are untouched.
    static_cast<SelekcijaKartice&>(sel) = *this;
    sel.Ucitaj();
    Modalno::PrikaziModalno(&sel);
    // Odustani sets both ids in the dialog to 0, so this test also recognises giving up.
    if (sel.lngPlId > 0 || sel.lngFlId > 0) {
        static_cast<SelekcijaKartice&>(*this) = sel;
    }
    if (isVisible()) ucitajKarticu();
}

void F_PL_Kartica::ucitajKarticu() {
    if (lngPlId <= 0 && lngFlId <= 0) return;
    // The columns depend on the kind of person and card just chosen, so they are set before the
    // rows are loaded.
    postaviKolone(koloneKarticePLKartica(lngFlId < 1, blnStandardna));
    Ucitaj();
    if (panel2_) panel2_->setText(s("Firma: ") + strPlNaziv);
    if (panel3_)
        panel3_->setText(strTip == QLatin1String("kupci")        ? s("Kartica kupca")
                         : strTip == QLatin1String("dobavljaci") ? s("Kartica dobavljača")
                                                                 : s("Zbirna kartica"));
    if (panel4_) {
        // A full period reads "Od: 01.01.2024 do: 31.12.2024"; without a valid start only the "
        // do: " part remains.
        QString p;
        if (dtOd.isValid()) p = s("Od: ") + dtOd.toString(s("dd.MM.yyyy"));
        if (dtDo.isValid()) p += s(" do: ") + dtDo.toString(s("dd.MM.yyyy"));
        panel4_->setText(p);
    }
}

RecordSet F_PL_Kartica::Lista() {
    ListaKartice::Postavke p;
    p.plId = lngPlId;
    p.flId = lngFlId;
    p.tip = strTip;
    p.od = dtOd;
    p.doDana = dtDo;
    p.predracuni = blnPredracuni;
    p.srId = lngSrId;
    p.statusIR = blnStatusIR;
    p.valId = lngValId;
    p.valOznaka = strValOznaka;
    p.standardna = blnStandardna;
    return ListaKartice::Napravi(cls_, p);
}

void F_PL_Kartica::Vidi() {
    if (brojRedova() == 0) return;
    if (lngPlId > 0)
        IzborOkvir::prikaziKarticu(s("F_PL_Det"), "Pl_Id", 0, lngPlId);
    else if (lngFlId > 0)
        IzborOkvir::prikaziKarticu(s("F_FL_Det"), "Fl_Id", 0, lngFlId);
}

// The line's own invoice in change mode; other kinds open nothing.
void F_PL_Kartica::Izmeni() {
    if (tekuciRed() < 0) return;
    const QString opis = vrednost(s("Opis")).toString();
    const int id = vrednost(s("Id")).toInt();
    if (id <= 0) return;
    // The kind must match exactly, unlike in the open-items list, which goes by the beginning of
    // the text. The same Id field holds the key for both kinds, so Opis decides which form it
    // belongs to.
    if (opis == QLatin1String("UR"))
        IzborOkvir::prikaziKarticu(s("F_Ur_Det"), "Zur_Id", 1, id);
    else if (opis == QLatin1String("IR"))
        IzborOkvir::prikaziKarticu(s("F_Ir_Knjiga_Det"), "Zir_Id", 1, id);
}

void F_PL_Kartica::IOS() {
    // A card chosen for a natural person has no lngPlId, so the command does nothing there.
    if (lngPlId == 0) return;
    // Looked up before NapraviFormu, which may hand back the screen already open. Such a screen
    // must not be deleted here; a newly made one is owned by vlasnik and destroyed when this
    // method ends, after the modal display.
    const QWidget* otvorena = modMetod::OtvorenaForma(s("F_PL_IOS"));
    QObject* o = modMetod::NapraviFormu(s("F_PL_IOS"));
    if (!o) return modMetod::MeniNijeDefinisan();
    std::unique_ptr<QObject> vlasnik(o == otvorena ? nullptr : o);
    // Set by name, so the names must match the Q_PROPERTY entries of F_PL_IOS; setProperty on an
    // unknown name would just add a dynamic property, and the screen would not get the value.
    o->setProperty("lngPlId", lngPlId);
    o->setProperty("strPlNaziv", strPlNaziv);
    Modalno::PrikaziModalno(o);
}

rptPlKartica::Zaglavlje F_PL_Kartica::zaglavljeStampe() const {
    return {rptPlKartica::Naslov(strTip), rptPlKartica::Partner(lngPlId, lngFlId, strFlNaziv),
            blnPredracuni ? s("( sa predra~unima )") : s(" ")};
}

// The rows as shown: a hidden filter frame leaves out the payment rows here too.
void F_PL_Kartica::Stampaj() {
    if (brojRedova() == 0) return;
    Izv_Opsti::PrikaziIzvestaj(
        rptPlKartica::Slozi(modRs::PrikazaniRedovi(grid()), zaglavljeStampe(), !blnStandardna),
        modStampa::TrenutniStampac());
    Zadnji();
}

void F_PL_Kartica::StampajEUR() {
    // The euro layout is built from the partner, type and period, not from the grid's rows, so the
    // filter on screen does not affect it. An open but empty card passes this test, while Stampaj
    // stops at zero rows.
    if (!rsZ().IsOpen()) return;
    rptPlKartica::Zaglavlje z = zaglavljeStampe();
    z.partner = StampaKartice::uYu(lngPlId > 0 ? strPlNaziv : strFlNaziv);
    Izv_Opsti::PrikaziIzvestaj(rptPlKarticaEUR::Slozi(lngPlId, lngFlId, strTip, dtOd, dtDo, z),
                               modStampa::TrenutniStampac());
    ucitajKarticu();
}

void F_PL_Kartica::UExcel() {
    if (!rsZ().IsOpen()) return;
    // A combined card is exported under an empty title.
    const QString naslov = strTip == QLatin1String("kupci") ? s("Kartica kupca - ") + strPlNaziv
                           : strTip == QLatin1String("dobavljaci")
                               ? QStringLiteral("Kartica dobavljača - ") + strPlNaziv
                               : QString();
    modExcel::IzveziListu(grid(), naslov);
}

// The shared key handler comes first, with Selekcija as the action it may run; keys it does not
// take go on to the register.
void F_PL_Kartica::keyPressEvent(QKeyEvent* e) {
    if (!KljucEkranaLagera(opis().ime, e, [this] { Selekcija(); })) Registar::keyPressEvent(e);
}

}  // namespace zorel
