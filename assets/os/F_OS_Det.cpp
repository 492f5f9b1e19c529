/*
 * Shows one fixed asset on two tabs for entry or change and saves it. The constructor gives every
 * control an object name, and the binding table and the other methods find the controls by those
 * names. Procitaj fills the form with defaults or with the stored record and then decides what may
 * be edited; Snimi checks the input, reads it back through the same table and adds or updates the
 * record. EditMod steers both: 2 is a new asset, 1 a change, and with other values Snimi stores
 * nothing.
 */
#include "assets/os/F_OS_Det.h"

#include "assets/aktivnosti/clsAktivnosti_OS.h"
#include "assets/promene/clsPromeneLokacijaOS.h"
#include "assets/sifarnici/clsAmortizacioneGrupe.h"
#include "core/Sat.h"
#include "core/modOpsti.h"
#include "core/modStandardneFunkcije.h"
#include "data/Formatiranje.h"
#include "data/Zaokruzi.h"
#include "data/modFont.h"
#include "masterdata/klasifikacija/clsJM.h"
#include "ui/forma/PoveziKontrole.h"
#include "ui/forma/RedoviForme.h"
#include "ui/forma/VezaPolje.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

namespace zorel {
namespace {

using namespace modStandardneFunkcije;

const QString kNaslovOS = QStringLiteral("OS");
// Shared by the binding table and the computed current value, so a recalculated amount looks the
// same as a loaded one.
const char* const kIznos = "##,##0.00";

// Ties a control's object name to a record field, with an optional display mode, name column and
// number format. The names must match those given in the constructor. The depreciation group has
// no name column here because its text combines code and name, which Procitaj puts together
// itself.
const forma::PoljeForme kPoljaOS[] = {
    {"txtRbr", "Os_Red_Br"},
    {"txtNaziv", "Os_Naziv", forma::Prikaz::Unicode},
    {"txtKolicina", "Os_Kolicina"},
    {"txtInvBroj", "Os_Inventarni_Broj"},
    {"txtInvBrojDo", "Os_Inventarni_Broj_Do"},
    {"dtpDatumNabavke", "Os_Datum_Nabavke"},
    {"lblAmortizacionaGrupa", "Amgr_Id"},
    {"lblPoreskaGrupa", "Ampgr_Id", forma::Prikaz::Kako, "Ampgr_Naziv"},
    {"lblVrsta", "Va_Id", forma::Prikaz::Kako, "Va_Naziv"},
    {"txtStopaAmortizacije", "Os_Stopa_Amortizacije"},
    {"lblStatus", "Stos_Id", forma::Prikaz::Kako, "Stos_Naziv"},
    {"lblOJ", "Oj_Id", forma::Prikaz::Kako, "Oj_Naziv"},
    {"lblKonto", "Kon_Id", forma::Prikaz::Kako, "Kon_Naziv"},
    {"lblJM", "Jm_Id", forma::Prikaz::Kako, "Jm_NAZIV"},
    {"lblPL", "Pl_Id", forma::Prikaz::Kako, "Pl_Naziv"},
    {"txtBrojRacuna", "Os_Broj_Racuna"},
    {"txtFakturnaVrednost", "Os_Fakturna_Vrednost", forma::Prikaz::Kako, nullptr, kIznos},
    {"txtNabavnaVrednost", "Os_Nabavna_Vrednost", forma::Prikaz::Kako, nullptr, kIznos},
    {"txtTrenutnaVrednost", "Os_Trenutna_Vrednost", forma::Prikaz::Kako, nullptr, kIznos},
    {"txtOtpisanaVrednost", "Os_Otpisana_Vrednost", forma::Prikaz::Kako, nullptr, kIznos},
    {"lblKategorija", "Kaos_Id", forma::Prikaz::Kako, "Kaos_Naziv"},
    {"lblLokacija", "Los_Id", forma::Prikaz::Kako, "Los_NAZIV"},
    {"lblFL", "Fl_Id", forma::Prikaz::Kako, "Fl_Naziv"},
    {"txtVekTrajanja", "Os_Vek_Trajanja"},
    {"txtDegresivniKoeficijent", "Os_Degresivni_Koeficijent"},
};
// The quantity and the three values a history locks.
const char* const kZakljucana[] = {"txtKolicina", "txtNabavnaVrednost", "txtOtpisanaVrednost",
                                   "txtTrenutnaVrednost"};

// Builds a link whose button chooses a value when none is set and clears it when one is. Method
// and status are built without this helper, since their buttons only choose.
VezaPolje* veza(const char* natpis, const char* dugme, VezaPolje::Izbor izbor) {
    auto* v = new VezaPolje(natpis, dugme, std::move(izbor));
    v->naKlik(VezaPolje::Radnja::IzaberiIliObrisi);
    return v;
}

}  // namespace

F_OS_Det::F_OS_Det(QWidget* parent)
    : Detalj(QStringLiteral("F_OS_Det"), QStringLiteral("  Osnovno sredstvo"), parent) {
    // Has its own click handler because choosing a group must also fill in the rate.
    grupa_ = new VezaPolje("lblAmortizacionaGrupa", "cmdAmortizacionaGrupa",
                           {QStringLiteral("F_Amortizacione_Grupe_Izbor"), "Amgr_Id", "Amgr_Naziv"},
                           this, &F_OS_Det::cmdAmortizacionaGrupa_Click);
    // Uses a general picker that is told which class to list and which key to use, so the chosen
    // id comes back as lngId and not as Ampgr_Id.
    auto* poreska = veza(
        "lblPoreskaGrupa", "cmdPoreskaGrupa",
        {.forma = QStringLiteral("F__Izbor"),
         .id = "lngId",
         .naziv = "Ampgr_Naziv",
         .ulazi = {{QStringLiteral("strImeKlase"), QStringLiteral("clsPoreskeAmortizacioneGrupe")},
                   {QStringLiteral("strPK"), QStringLiteral("Ampgr_Id")}},
         .nazivIzReda = true});
    vrsta_ = new VezaPolje("lblVrsta", "cmdVrsta",
                           {QStringLiteral("F_Vrste_Amortizacija_Izbor"), "Va_Id", "Va_Naziv"});
    vrsta_->naKlik(VezaPolje::Radnja::Izaberi);
    status_ = new VezaPolje("lblStatus", "cmdStatus",
                            {QStringLiteral("F_Status_OS_Izbor"), "Stos_Id", "Stos_Naziv"});
    status_->naKlik(VezaPolje::Radnja::Izaberi);
    auto* oj = veza("lblOJ", "cmdOJ",
                    {.forma = QStringLiteral("F_OJ_Izbor"),
                     .id = "Oj_Id",
                     .naziv = "Oj_Naziv",
                     .pretvoriNaziv = false});
    auto* konto =
        veza("lblKonto", "cmdKonto", {QStringLiteral("F_Konta_Izbor"), "Kon_Id", "Kon_Naziv"});
    jm_ = veza("lblJM", "cmdJM", {QStringLiteral("F_JM_Izbor"), "Jm_Id", "Jm_NAZIV"});
    auto* pl = veza("lblPL", "cmdPL", {QStringLiteral("F_PL_Izbor"), "Pl_Id", "Pl_Naziv"});
    auto* kategorija = veza("lblKategorija", "cmdKategorija",
                            {QStringLiteral("F_Kategorije_OS_Izbor"), "Kaos_Id", "Kaos_Naziv"});
    lokacija_ = veza("lblLokacija", "cmdLokacija",
                     {QStringLiteral("F_Lokacije_OS_Izbor"), "Los_Id", "Los_NAZIV"});
    auto* fl = veza("lblFL", "cmdFL", {QStringLiteral("F_FL_Izbor"), "Fl_Id", "Fl_Naziv"});

    const auto desno = [](const char* ime, int najvise) {
        QLineEdit* e = polje(ime, najvise);
        e->setAlignment(Qt::AlignRight);
        return e;
    };
    QLineEdit* rbr = polje("txtRbr", 10);
    rbr->setAlignment(Qt::AlignCenter);
    QLineEdit* kolicina = desno("txtKolicina", 10);
    // Routes the field's events through eventFilter, which checks the quantity when the focus
    // leaves it.
    kolicina->installEventFilter(this);
    auto* inv = new QWidget;
    auto* invRed = new QHBoxLayout(inv);
    invRed->setContentsMargins(0, 0, 0, 0);
    invRed->addWidget(polje("txtInvBroj", 20));
    auto* lblInvDo = new QLabel(QStringLiteral("-"));
    lblInvDo->setObjectName(QStringLiteral("lblInvDo"));
    invRed->addWidget(lblInvDo);
    invRed->addWidget(polje("txtInvBrojDo", 20));
    QLineEdit* nabavna = desno("txtNabavnaVrednost", 20);
    QLineEdit* otpisana = desno("txtOtpisanaVrednost", 20);
    // textEdited fires for typing only, not for setText. Loading a record therefore keeps its
    // stored current value, and clearing the fields for a new asset computes nothing.
    connect(nabavna, &QLineEdit::textEdited, this, &F_OS_Det::trenutnaVrednost);
    connect(otpisana, &QLineEdit::textEdited, this, &F_OS_Det::trenutnaVrednost);

    RedoviForme f(frmOsn);
    f.red(QStringLiteral("Redni broj:"), rbr);
    f.red(QStringLiteral("Naziv:"), polje("txtNaziv", 100));
    f.red(QString::fromUtf8("Količina:"), kolicina);
    f.red(QStringLiteral("Inventarni broj:"), inv);
    f.red(QStringLiteral("Datum nabavke:"), poljeDatuma("dtpDatumNabavke"));
    f.red(QStringLiteral("Amortizaciona grupa:"), grupa_);
    f.red(QStringLiteral("Poreska grupa:"), poreska);
    f.red(QStringLiteral("Metod amortizacije:"), vrsta_);
    f.red(QStringLiteral("Stopa amortizacije:"), desno("txtStopaAmortizacije", 20));
    f.red(QStringLiteral("Status:"), status_);
    f.red(QStringLiteral("Organizaciona celina:"), oj);
    f.red(QStringLiteral("Konto:"), konto);
    f.red(QStringLiteral("Jedinica mere:"), jm_);
    f.red(QString::fromUtf8("Dobavljač:"), pl);
    f.red(QString::fromUtf8("Broj računa:"), polje("txtBrojRacuna", 30));
    f.red(QStringLiteral("Fakturna vrednost:"), desno("txtFakturnaVrednost", 20));
    f.red(QStringLiteral("Nabavna vrednost:"), nabavna);
    f.red(QStringLiteral("Trenutna vrednost:"), desno("txtTrenutnaVrednost", 20));
    f.red(QStringLiteral("Otpisana vrednost:"), otpisana);
    f.zavrsi();

    auto* frame2 = new QWidget;
    frame2->setObjectName(QStringLiteral("Frame2"));
    RedoviForme d(frame2);
    d.red(QStringLiteral("Kategorija:"), kategorija);
    d.red(QStringLiteral("Lokacija:"), lokacija_);
    d.red(QString::fromUtf8("Zaduženo lice:"), fl);
    d.red(QStringLiteral("Vek trajanja:"), desno("txtVekTrajanja", 10),
          QStringLiteral("(u mesecima)"));
    d.red(QStringLiteral("Degresivni koeficijent:"), desno("txtDegresivniKoeficijent", 20),
          QStringLiteral("(koristi se kod geometrijske degresije)"));
    d.zavrsi();

    // The tab widget takes over both pages once their rows are complete, and then becomes the body
    // of the form.
    auto* tab = new QTabWidget;
    tab->setObjectName(QStringLiteral("SSTab1"));
    tab->addTab(frmOsn, QStringLiteral("Osnovni podaci"));
    tab->addTab(frame2, QStringLiteral("Ostali podaci"));
    postaviTelo(tab);
}

// A set group is cleared; a chosen one shows code ":" name and brings its rate.
void F_OS_Det::cmdAmortizacionaGrupa_Click() {
    // The first click on a set group only clears it, and the rate stays as it was; choosing
    // another group takes a second click.
    if (grupa_->id() > 0) return grupa_->obrisi();
    if (!grupa_->izaberi()) return;
    const int id = grupa_->id();
    clsAmortizacioneGrupe g;
    // The group is read again because its code and rate are needed besides the id. If no row is
    // found, the text set by the picker and the old rate remain.
    g.Vidi(id);
    if (!g.rsJedno.IsOpen() || g.rsJedno.Eof()) return;
    const auto v = [&g](const char* k) { return g.rsJedno.value(QLatin1String(k)); };
    // A group with code 2 and name Oprema is shown as 2:Oprema, the same form that Procitaj gives
    // a loaded one.
    grupa_->postavi(id, modFont::UnicodeUWin(DajTekstPolja(v("Amgr_Sifra"))) + QStringLiteral(":") +
                            modFont::UnicodeUWin(DajTekstPolja(v("Amgr_Naziv"))));
    // Overwrites any rate typed before. The field stays editable, so a different rate can be
    // entered after the group is chosen.
    findChild<QLineEdit*>(QStringLiteral("txtStopaAmortizacije"))
        ->setText(DajBrojKaoTekstPolja(v("Amgr_Stopa_Amortizacije")));
}

// Accepts whole numbers from 1 up and leaves the form untouched otherwise. An accepted quantity
// blanks the end of the inventory range, so that number has to be entered after the quantity.
bool F_OS_Det::txtKolicina_Validate() {
    const QString t = findChild<QLineEdit*>(QStringLiteral("txtKolicina"))->text().trimmed();
    if (!JeCeoBroj(t) || TekstUCeoBroj(t) < 1) return false;
    findChild<QLineEdit*>(QStringLiteral("txtInvBrojDo"))->clear();
    prikaziOpseg(TekstUCeoBroj(t) != 1);
    return true;
}

// The check stands last in the condition because it changes other fields: it may run only when the
// quantity loses the focus. A refused value puts the cursor back, and the event goes on to the
// base class in either case.
bool F_OS_Det::eventFilter(QObject* o, QEvent* e) {
    if (e->type() == QEvent::FocusOut && o->objectName() == QLatin1String("txtKolicina") &&
        !txtKolicina_Validate())
        static_cast<QWidget*>(o)->setFocus();
    return Detalj::eventFilter(o, e);
}

// The end of the inventory range makes sense only for several pieces: a quantity of 5 shows the
// dash and the second number, a quantity of 1 hides both.
void F_OS_Det::prikaziOpseg(bool vidljiv) {
    findChild<QLineEdit*>(QStringLiteral("txtInvBrojDo"))->setVisible(vidljiv);
    findChild<QLabel*>(QStringLiteral("lblInvDo"))->setVisible(vidljiv);
}

// Purchase minus written-off, while both are numbers (blank as 0).
void F_OS_Det::trenutnaVrednost() {
    const QString n = findChild<QLineEdit*>(QStringLiteral("txtNabavnaVrednost"))->text().trimmed();
    const QString o =
        findChild<QLineEdit*>(QStringLiteral("txtOtpisanaVrednost"))->text().trimmed();
    const auto broj = [](const QString& t) { return t.isEmpty() || JeBroj(t); };
    // While one of the fields holds something unfinished, such as a lone minus sign, the last
    // computed value stays.
    if (!broj(n) || !broj(o)) return;
    // For example 1000 less 250.5 gives 749.50. Rounding to two decimals also removes the binary
    // remainder that a subtraction of doubles can leave.
    const double v = ZaokruziNaParno(TekstUBroj(n) - TekstUBroj(o), 2);
    findChild<QLineEdit*>(QStringLiteral("txtTrenutnaVrednost"))
        ->setText(formatiranje::Formatiraj(v, QString::fromLatin1(kIznos)));
}

// Prepares the form for a new asset. The order matters: displaying the empty record resets the
// bound controls, so everything set after it would be lost if it came first.
void F_OS_Det::postaviPocetneVrednosti() {
    OsnovnoSredstvo z;
    z.lngKolicina = 1;
    z.dtDatumNabavke = QDateTime(Sat::danas(), QTime(0, 0));
    forma::prikazi(*this, kPoljaOS, kOsnovnoSredstvo, z);
    clsJM jm;
    // Looks for the unit Kom and adds it if it does not exist, so merely opening the form for a
    // new asset can write to the units. If adding fails too, the unit stays unset and proveri asks
    // for it.
    int jmId = jm.NadjiPoNazivu(QStringLiteral("Kom"), QStringLiteral("Kom"));
    if (jmId <= 0) jmId = jm.Dodaj(QStringLiteral("Kom"), QStringLiteral("Kom"));
    if (jmId >= 1) jm_->postavi(jmId, QStringLiteral("Kom"));
    // Method and status are preset by fixed id and caption without a lookup, so the rows with id 1
    // must keep these meanings.
    vrsta_->postavi(1, QStringLiteral("Proporcionalni"));
    status_->postavi(1, QStringLiteral("U funkciji"));
    // Only a suggestion taken when the form opens; it can be overwritten, and nothing here
    // reserves the number.
    findChild<QLineEdit*>(QStringLiteral("txtRbr"))
        ->setText(QString::number(
            DajSledeciBroj(QStringLiteral("Osnovna_Sredstva"), QStringLiteral("Os_Red_Br"))));
    // Leaves these fields blank instead of showing the empty record's values. Blank passes the
    // number checks in proveri.
    for (const char* ime : {"txtStopaAmortizacije", "txtVekTrajanja", "txtDegresivniKoeficijent",
                            "txtFakturnaVrednost", "txtNabavnaVrednost", "txtTrenutnaVrednost",
                            "txtOtpisanaVrednost"})
        findChild<QLineEdit*>(QLatin1String(ime))->clear();
    prikaziOpseg(false);
}

void F_OS_Det::Procitaj() {
    // An id of 0 also leads to the defaults, because there is no record to read.
    if (EditMod == 2 || Os_Id == 0) {
        postaviPocetneVrednosti();
    } else {
        os_.Vidi(Os_Id, {}, 0);
        const RecordSet& rs = os_.rsJedno;
        if (rs.IsOpen() && !rs.Eof()) {
            const OsnovnoSredstvo z = zapis::izReda(rs, kOsnovnoSredstvo);
            // The row goes along with the record because the name columns listed in the table,
            // such as Oj_Naziv, are read from it.
            forma::prikazi(*this, kPoljaOS, kOsnovnoSredstvo, z, &rs);
            const auto v = [&rs](const char* k) { return rs.value(QLatin1String(k)); };
            // Has to follow the general display, which knows only the group's id and would
            // otherwise have the last word on this control.
            grupa_->postavi(v("Amgr_Id"), modFont::UnicodeUWin(DajTekstPolja(v("Amgr_Sifra"))) +
                                              QStringLiteral(":") +
                                              modFont::UnicodeUWin(DajTekstPolja(v("Amgr_Naziv"))));
            prikaziOpseg(z.lngKolicina != 1);
        }
    }
    // Runs after either branch, since the check on the location needs the id that has just been
    // loaded.
    podesiDozvoljenaPolja();
}

// A history (two card rows or an activity) locks the quantity, the values and the status; a
// location kept by location changes is not chosen here.
void F_OS_Det::podesiDozvoljenaPolja() {
    // A new asset is free without any queries; it has no id to look up yet.
    bool slobodno = EditMod == 2;
    if (!slobodno) {
        os_.IzlistajKarticu(Os_Id, 0);
        clsAktivnosti_OS a;
        a.IzlistajZaProveru(Os_Id);
        const int kartica = os_.rsKartica.IsOpen() ? os_.rsKartica.RecordCount() : 0;
        const int aktivnosti = a.rsLista.IsOpen() ? a.rsLista.RecordCount() : 0;
        // One card row and no activity leaves the fields open; a second row or a single activity
        // locks them. A list that did not open counts as having no rows.
        slobodno = kartica < 2 && aktivnosti == 0;
    }
    for (const char* ime : kZakljucana)
        findChild<QLineEdit*>(QLatin1String(ime))->setReadOnly(!slobodno);
    // The status is picked through its button, so hiding the button is what locks it; the text
    // fields become read-only instead.
    status_->dugme()->setVisible(slobodno);
    // Both conditions are needed to hide the button: an asset that has location changes but no
    // current location can still be given one here.
    if (EditMod == 1)
        lokacija_->dugme()->setVisible(
            !(clsPromeneLokacijaOS().ImaPromenaLokacija(Os_Id) && lokacija_->id() > 0));
}

// The first failing check's message; empty when every check passes.
QString F_OS_Det::proveri() const {
    // Trims first, so a field holding only spaces counts as empty in the checks below.
    const auto tekst = [this](const char* ime) {
        return findChild<QLineEdit*>(QLatin1String(ime))->text().trimmed();
    };
    // Blank is accepted, which makes the rate and the four amounts optional; only text that is not
    // a number is refused.
    const auto broj = [&](const char* ime) { return tekst(ime).isEmpty() || JeBroj(tekst(ime)); };
    const QString kolicina = tekst("txtKolicina");
    if (tekst("txtRbr").isEmpty()) return QStringLiteral("Redni broj niste uneli !");
    if (kolicina.isEmpty()) return QStringLiteral("Koli~inu niste uneli !");
    // Comes before the comparison with 0, so that text that is not a whole number gets its own
    // message instead of the one for a missing quantity.
    if (!JeCeoBroj(kolicina)) return QStringLiteral("Koli~inu niste dobro uneli !");
    if (TekstUCeoBroj(kolicina) == 0) return QStringLiteral("Koli~inu niste uneli !");
    if (grupa_->id() <= 0) return QStringLiteral("Amortizacionu grupu niste uneli !");
    if (status_->id() <= 0) return QStringLiteral("Status niste uneli !");
    if (jm_->id() <= 0) return QStringLiteral("Jedinicu mere niste uneli !");
    if (!broj("txtStopaAmortizacije"))
        return QStringLiteral("Stopu amortizacije niste dobro uneli !");
    if (tekst("txtInvBroj").isEmpty()) return QStringLiteral("Inventarni broj niste uneli !");
    if (tekst("txtNaziv").isEmpty()) return QStringLiteral("Naziv niste uneli !");
    if (!broj("txtFakturnaVrednost"))
        return QStringLiteral("Fakturnu vrednost niste dobro uneli !");
    if (!broj("txtNabavnaVrednost")) return QStringLiteral("Nabavnu vrednost niste dobro uneli !");
    if (!broj("txtTrenutnaVrednost"))
        return QStringLiteral("Trenutnu vrednost niste dobro uneli !");
    if (!broj("txtOtpisanaVrednost"))
        return QStringLiteral("Otpisanu vrednost niste dobro uneli !");
    return {};
}

// Checks first and converts afterwards, so the record is filled only from texts that have passed.
// Any failure leaves the dialog open with the input intact.
void F_OS_Det::Snimi() {
    const QString greska = proveri();
    if (!greska.isEmpty()) return modOpsti::PrikaziGresku(kNaslovOS, greska);
    OsnovnoSredstvo z;
    forma::procitaj(*this, kPoljaOS, kOsnovnoSredstvo, z);
    // Taken directly from the control, so the saved id is the chosen one whatever the table has
    // read for this field.
    z.lngAmgrId = grupa_->id();
    if (EditMod == 2) {
        // A result of -1 is reported to the user, while 0 or another negative result just leaves
        // the form open without a message. A positive result is the new id, stored before closing
        // so that it can be read from Os_Id afterwards.
        const int id = os_.Dodaj(z, blnDo5god, false);
        if (id == -1) return modOpsti::PrikaziGresku(kNaslovOS, QStringLiteral("Greska pri unosu"));
        if (id <= 0) return;
        Os_Id = id;
        accept();
    } else if (EditMod == 1) {
        if (!os_.Izmeni(Os_Id, z, false))
            return modOpsti::PrikaziGresku(kNaslovOS, QStringLiteral("Greska pri unosu"));
        accept();
    }
}

// Accepting and cancelling both end here, so the flag applies to one showing of the form only.
// Snimi has already passed it on by the time accept leads to this reset.
void F_OS_Det::done(int r) {
    blnDo5god = false;
    Detalj::done(r);
}

}  // namespace zorel
