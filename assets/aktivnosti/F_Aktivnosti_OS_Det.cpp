/*
 * Shows, checks and saves one asset activity. Procitaj fills the boxes from the stored row, or
 * with starting values when there is none; the click handlers then put chosen ids into the link
 * fields and open or close boxes to match. Snimi gathers the state through unos, lets ProveriUnos
 * judge it and only then reads the boxes into a record for aktivnosti_. Boxes and record meet
 * through kAktivnostOS by object name, so a box renamed here must be renamed in that table too.
 */
#include "assets/aktivnosti/F_Aktivnosti_OS_Det.h"

#include "assets/obracun/clsSOOS_DAL.h"
#include "assets/os/clsOS_BUS.h"
#include "core/Modalno.h"
#include "core/Sat.h"
#include "core/modMetod.h"
#include "core/modOpsti.h"
#include "core/modStandardneFunkcije.h"
#include "data/modFont.h"
#include "ui/DatumPolje.h"
#include "ui/forma/DokumentKolone.h"
#include "ui/forma/RedoviForme.h"
#include "ui/forma/VezaPolje.h"

#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <cmath>
#include <memory>

namespace zorel {
namespace {

#define S QStringLiteral

using namespace modStandardneFunkcije;

const QString kNaslovAktivnostiDet = S("Aktivnosti");
// Stands for "no date": unos ignores a last calculation dated on this day or before it.
const QDate kBezDatumaAktivnosti(1899, 12, 30);

// A value in the number format of the information lines (whole numbers without decimals).
QString brojInformacije(const QVariant& v) {
    const double x = DajBrojPolja(v);
    // A whole value goes through qint64 and gets no thousands separators, so 15000 stays 15000;
    // 1234.5 gets two decimals and the separators of the default locale.
    return x == std::trunc(x) ? QString::number(qint64(x)) : QLocale().toString(x, 'f', 2);
}

}  // namespace

F_Aktivnosti_OS_Det::F_Aktivnosti_OS_Det(QWidget* parent)
    : Detalj(S("F_Aktivnosti_OS_Det"), S(" Aktivnosti OS"), parent) {
    tip_ = new VezaPolje("lblTipAktivnosti", "cmdTipAktivnosti", {}, this,
                         &F_Aktivnosti_OS_Det::cmdTipAktivnosti_Click);
    os_ = new VezaPolje("lblOS", "cmdOS", {}, this, &F_Aktivnosti_OS_Det::cmdOS_Click);
    oj_ = new VezaPolje("lblOJ", "cmdOJ", {}, this, &F_Aktivnosti_OS_Det::cmdOJ_Click);
    // The two invoice links use a ready-made click action in place of a handler, and no member
    // keeps them because no other method here needs them.
    auto* ur = new VezaPolje("lblUR", "cmdUR", {S("F_UR_Izbor"), "Zur_Id", "Zur_Br_Dok"});
    ur->naKlik(VezaPolje::Radnja::IzaberiIliObrisi);
    // All buyers.
    auto* ir = new VezaPolje("lblIR", "cmdIR",
                             {.forma = S("F_IR_Izbor"),
                              .id = "Zir_Id",
                              .naziv = "Zir_Br_Dok",
                              .ulazi = {{S("lngPlId"), 0}, {S("lngFlId"), 0}}});
    ir->naKlik(VezaPolje::Radnja::IzaberiIliObrisi);
    // Makes an empty label; informacije finds it later by this object name and sets its text.
    const auto info = [](const char* ime) {
        auto* l = new QLabel;
        l->setObjectName(QLatin1String(ime));
        return l;
    };
    RedoviForme f(frmOsn);
    f.red(S("Tip aktivnosti:"), tip_);
    f.red(S("Osnovno sredstvo:"), os_);
    f.red(QString(), info("lblKolicina"));
    f.red(QString(), info("lblNabavnaVrednost"));
    f.red(QString(), info("lblTrenutnaVrednost"));
    f.red(S("Org. jedinica:"), oj_);
    f.red(S("Redni broj:"), polje("txtRedniBroj", 9));
    f.red(S("Datum:"), new DatumPolje(S("dtDatum"), kBezDatumaAktivnosti));
    f.red(QString::fromUtf8("Količina:"), polje("txtKolicina", 9),
          QString::fromUtf8("(količina za koju se vrši aktivnost OS-a)"));
    f.red(S("Vrednost:"), polje("txtVrednost", 20),
          QString::fromUtf8("(uvećanje/smanjenje nabavne ili otpisane vrednosti)"));
    f.red(S("Inventarni broj   od:"), polje("txtInventarniBroj", 20));
    f.red(S("do:"), polje("txtInventarniBrojDo", 20));
    f.red(QString::fromUtf8("Ulazni račun:"), ur,
          QString::fromUtf8("(unosi se u slučaju kupovine ili dogradnje)"));
    f.red(QString::fromUtf8("Izlazni račun:"), ir,
          QString::fromUtf8("(unosi se u slučaju prodaje)"));
    f.red(S("Napomena:"), polje("txtNapomena", 250));
    f.zavrsi();
    postaviTelo(frmOsn);
}

// Works on the plain struct alone, without widgets or database, so it can be called without a
// dialog. The order decides which message appears: with neither type nor asset chosen, the user is
// told about the type.
QString F_Aktivnosti_OS_Det::ProveriUnos(const Unos& u) {
    if (!u.tip) return S("Tip aktivnosti niste uneli !");
    if (!u.os) return S("Osnovno sredstvo niste uneli !");
    if (u.redBr.trimmed().isEmpty()) return S("Redni broj niste uneli !");
    // Compared only when both dates are valid. An activity on the very day of the last calculation
    // passes; one a day earlier is refused.
    if (u.zadnjiObracun.isValid() && u.datum.isValid() && u.zadnjiObracun > u.datum)
        return S("Datum se ne uklapa u obra~une!");
    // A unit is demanded only when the asset itself has one.
    if (!u.oj && u.sredstvoImaOj) return S("Potrebno je uneti OJ !");
    return {};
}

F_Aktivnosti_OS_Det::Unos F_Aktivnosti_OS_Det::unos() const {
    // The ordinal is taken as typed text, so that an empty box can be told from a typed 0.
    Unos u{.tip = tip_->id() > 0,
           .os = os_->id() > 0,
           .redBr = forma::otkucano(*this, kAktivnostOS, "Aos_Red_Br"),
           .oj = oj_->id() > 0};
    if (const auto* d = findChild<DatumPolje*>(S("dtDatum"))) u.datum = d->vrednost().date();
    // Without an asset there is nothing to look up: the calculation date stays invalid and
    // sredstvoImaOj false, and ProveriUnos stops at the missing asset before it reads either.
    if (u.os) {
        const QDateTime z = clsSOOS_DAL().DajDatumZadnjegObracuna(os_->id());
        if (z.isValid() && z.date() > kBezDatumaAktivnosti) u.zadnjiObracun = z.date();
        clsOS_BUS os;
        os.Vidi(os_->id(), QDateTime(), 0);
        // An asset whose row is not found counts as having no unit.
        u.sredstvoImaOj = os.rsJedno.IsOpen() && !os.rsJedno.Eof() &&
                          DajBrojPolja0(os.rsJedno.value(S("Oj_Id"))) > 0;
    }
    return u;
}

void F_Aktivnosti_OS_Det::omoguci(const char* kontrola, bool da) {
    // A name that matches no widget is passed over silently, so a misspelt one shows up only as a
    // box that keeps its state.
    if (auto* w = findChild<QWidget*>(QLatin1String(kontrola))) w->setEnabled(da);
}

void F_Aktivnosti_OS_Det::informacije(const QVariant& kolicina, const QVariant& nabavna,
                                      const QVariant& trenutna) {
    const auto postavi = [this](const char* ime, const QString& t) {
        if (auto* l = findChild<QLabel*>(QLatin1String(ime))) l->setText(t);
    };
    // One valid value is enough for all three captions to appear; with none, the three lines are
    // emptied.
    const bool ima = kolicina.isValid() || nabavna.isValid() || trenutna.isValid();
    postavi("lblKolicina",
            ima ? modFont::ZaPrikaz(S("Koli~ina: ")) + brojInformacije(kolicina) : QString());
    postavi("lblNabavnaVrednost",
            ima ? S("Nabavna vrednost: ") + brojInformacije(nabavna) : QString());
    postavi("lblTrenutnaVrednost",
            ima ? S("Trenutna vrednost: ") + brojInformacije(trenutna) : QString());
}

void F_Aktivnosti_OS_Det::Procitaj() {
    RecordSet r;
    // When adding, no row is read even if Aos_Id is set; r stays as constructed and the method
    // goes on to the starting values. A row that is not found ends up there as well.
    if (EditMod != 2 && Aos_Id > 0) {
        aktivnosti_.Vidi(Aos_Id);
        r = aktivnosti_.rsJedno;
    }
    if (r.IsOpen() && !r.Eof()) {
        const AktivnostOS z = zapis::izReda(r, kAktivnostOS);
        forma::prikazi(*this, kAktivnostOS, z, true, true, {}, &r);
        // Read from the row and not from the record, because AktivnostOS has no members for these
        // three values of the asset.
        informacije(r.value(S("Os_Kolicina")), r.value(S("Os_Nabavna_Vrednost")),
                    r.value(S("Os_Trenutna_Vrednost")));
        // The posted mark is tested first, so MozeIzmena is asked only about an activity that is
        // not posted.
        const bool zakljucano = z.proknjizeno || !aktivnosti_.MozeIzmena(Aos_Id, z.lngOsId);
        os_->dugme()->setVisible(EditMod != 1 && !zakljucano);
        oj_->dugme()->setVisible(!zakljucano);
        tip_->dugme()->setVisible(!zakljucano);
        return;
    }
    AktivnostOS z;
    // A failed lookup is reported and the dialog still opens, with the ordinal left at the
    // record's 0.
    try {
        z.lngRedBr = clsAktivnosti_OS::SledeciRedniBroj();
    } catch (const std::exception& e) {
        modOpsti::PrijaviGresku(e, objectName(), S("Form_Load"));
    }
    z.dtDatum = QDateTime(Sat::danas(), QTime(0, 0));
    // Clearing comes first, since it would otherwise wipe the ordinal and the date that are shown
    // next.
    forma::obrisi(*this, kAktivnostOS);
    forma::prikaziPolje(*this, kAktivnostOS, z, "Aos_Red_Br");
    forma::prikaziPolje(*this, kAktivnostOS, z, "Aos_Datum");
    informacije({}, {}, {});
    // Opened by the asset and the type.
    for (const char* k : {"txtKolicina", "txtVrednost", "txtInventarniBroj", "txtInventarniBrojDo"})
        omoguci(k, false);
}

void F_Aktivnosti_OS_Det::cmdOS_Click() {
    // The chooser is made by name and answers through Qt properties, so this code needs no header
    // of it. An Os_Id of 0 or less counts as nothing chosen and leaves the dialog as it was.
    std::unique_ptr<QObject> f(modMetod::NapraviFormu(S("F_OS_Izbor")));
    if (!f) return modMetod::MeniNijeDefinisan();
    Modalno::PrikaziModalno(f.get());
    const int osId = f->property("Os_Id").toInt();
    if (osId <= 0) return;
    os_->postavi(osId, os_->zaPrikaz(f->property("Os_Naziv").toString()));
    const int kolicina = f->property("Os_Kolicina").toInt();
    forma::prikaziVrednost(*this, kAktivnostOS, "Aos_Kolicina", kolicina);
    forma::prikaziVrednost(*this, kAktivnostOS, "Aos_Inventarni_Broj",
                           f->property("Os_Inventarni_Broj").toString());
    forma::prikaziVrednost(*this, kAktivnostOS, "Aos_Inventarni_Broj_Do",
                           f->property("Os_Inventarni_Broj_Do").toString());
    for (const char* k : {"txtKolicina", "txtInventarniBroj", "txtInventarniBrojDo"})
        omoguci(k, kolicina > 1);
    informacije(kolicina, f->property("Os_Nabavna_Vrednost"), f->property("Os_Trenutna_Vrednost"));
    // The chooser's unit, then the asset's current one.
    oj_->postavi(f->property("Oj_Id"), f->property("Oj_Naziv").toString());
    clsOS_BUS os;
    os.Vidi(osId, QDateTime(), 0);
    // If the asset's row is not found, the unit set from the chooser stays.
    if (os.rsJedno.IsOpen() && !os.rsJedno.Eof())
        oj_->postavi(os.rsJedno.value(S("Oj_Id_Trenutna")),
                     DajTekstPolja(os.rsJedno.value(S("Oj_Trenutna"))));
}

// Nothing before an asset is chosen; always the chooser.
void F_Aktivnosti_OS_Det::cmdTipAktivnosti_Click() {
    if (os_->id() <= 0) return;
    std::unique_ptr<QObject> f(modMetod::NapraviFormu(S("F_Aktivnosti_OS_Tip_Izbor")));
    if (!f) return modMetod::MeniNijeDefinisan();
    Modalno::PrikaziModalno(f.get());
    const int taosId = f->property("Taos_Id").toInt();
    if (taosId <= 0) return;
    tip_->postavi(taosId, modFont::UnicodeUWin(f->property("Taos_Naziv").toString()));
    // The last click decides this box: choosing an asset afterwards sets it again, by the
    // quantity. The value box opens for whichever type was chosen.
    omoguci("txtKolicina", f->property("Taos_Smanjuje_Kolicinu").toBool());
    omoguci("txtVrednost", true);
}

// A set unit is cleared, else chosen: its code, ":" and its name.
void F_Aktivnosti_OS_Det::cmdOJ_Click() {
    if (oj_->id() > 0) return oj_->obrisi();
    std::unique_ptr<QObject> f(modMetod::NapraviFormu(S("F_OJ_Izbor")));
    if (!f) return modMetod::MeniNijeDefinisan();
    Modalno::PrikaziModalno(f.get());
    const int ojId = f->property("Oj_Id").toInt();
    if (ojId <= 0) return;
    oj_->postavi(ojId,
                 f->property("Oj_Sifra").toString() + S(":") + f->property("Oj_Naziv").toString());
}

// A refusal or a failed save returns without accept, so the dialog stays open and the typed values
// are kept.
void F_Aktivnosti_OS_Det::Snimi() {
    const QString odbijeno = ProveriUnos(unos());
    if (!odbijeno.isEmpty())
        return void(modOpsti::PrikaziPoruku(4, 4, kNaslovAktivnostiDet, odbijeno));
    AktivnostOS z;
    forma::procitaj(*this, kAktivnostOS, z);
    if (EditMod == 2) {
        const int id = aktivnosti_.Dodaj(z);
        // -1 is the result reported as an error; other results below 1 end the save without a
        // message here.
        if (id == -1) return modOpsti::PrikaziGresku(kNaslovAktivnostiDet, S("Greska pri unosu"));
        if (id < 1) return;
        // Set before the dialog closes, because the register's otvoriDetalj reads the new id from
        // this member.
        Aos_Id = id;
        accept();
        return;
    }
    // Viewing, mode 0, ends here and stores nothing.
    if (EditMod != 1) return;
    if (!aktivnosti_.Izmeni(Aos_Id, z))
        return modOpsti::PrikaziGresku(kNaslovAktivnostiDet, S("Greska pri unosu"));
    accept();
}

#undef S

}  // namespace zorel
