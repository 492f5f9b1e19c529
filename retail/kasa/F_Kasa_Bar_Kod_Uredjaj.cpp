// The cash-register screen's fiscal device menu: which entries a device type sees, the deposit,
// the day closing and the reports by device type, and the BMCP32 device's opening and closing.
#include "core/Izbori.h"
#include "core/Sat.h"
#include "core/firme/clsKomitent.h"
#include "core/modOpsti.h"
#include "data/Sesija.h"
#include "data/Tekst.h"
#include "retail/kasa/Cekanje.h"
#include "retail/kasa/F_Kasa_Bar_Kod.h"
#include "retail/kasa/KasaIzMenija.h"
#include "retail/kasa/clsKasa.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QStringList>
#include <cmath>

namespace zorel {
namespace {

const QString kNaslovUredjajaKase = QStringLiteral("Kasa");
// The presence of this file is the record that the BMCP32 device is open; its content is not used.
const QString kMarkerUredjajaKase = QStringLiteral("KasaOtvorena.txt");
// The device's pause after the first two day-end commands, as the class's day end waits.
constexpr qint64 kRundeUredjajaKase = 3000000;

QString markerUredjajaKase() {
    return clsKasa::Putanja(sesija().strFiskalTemp, kMarkerUredjajaKase);
}

// The operator's name at the device: the setting, else the firm's name.
QString operaterUredjajaKase() {
    const QString ime = sesija().strFiskalOperater.trimmed();
    if (!ime.isEmpty()) return clsKasa::OcistiZaKasu(ime);
    // A recordset that is closed or empty leads to an empty name, not to a failure.
    const RecordSet pl = PravnoLiceAktivneFirme();
    return clsKasa::OcistiZaKasu(
        pl.IsOpen() && !pl.Eof() ? pl.value(s("Pl_Naziv")).toString().trimmed() : QString());
}

}  // namespace

void F_Kasa_Bar_Kod::prikaziMeniUredjaja() {
    const QString tip = sesija().strTipKase;
    // BMCP32 trades the two submenus for its own actions in velmon_, so one group is hidden when
    // the other shows. The deposit entry is looked up by name and passed over if it isn't found.
    const bool velmon = tip == u"BMCP32";
    mnuFpAlati->menuAction()->setVisible(!velmon);
    mnuFpIzvestaji->menuAction()->setVisible(!velmon);
    for (QAction* a : velmon_) a->setVisible(velmon);
    if (QAction* d = findChild<QAction*>(s("mnuFpDepozit"))) d->setVisible(tip != u"EPSON");
}

bool F_Kasa_Bar_Kod::pitajVelmon(const char* pitanje) {
    return modOpsti::PrikaziPoruku(3, 3, kNaslovUredjajaKase, s(pitanje)) == modOpsti::IzlazDa;
}

void F_Kasa_Bar_Kod::Depozit() {
    izbori::Broj& b = izbori::broj();
    b.Caption = kNaslovUredjajaKase;
    b.strLabela = s("Depozit");
    b.strNaslov.clear();
    b.strPredlog.clear();
    b.dblBroj = 0;
    b.Izbor = false;
    izbori::Prikazi(b);
    const double x = b.Izbor ? b.dblBroj : 0;
    // Amounts under half a hundredth count as nothing, so 0.004 or a cancelled dialog ends here;
    // -50 goes on.
    if (std::fabs(x) < 0.005) return;
    // Fifteen significant digits keep 1234567.89 readable; the default of 6 would show it as
    // 1.23457e+06.
    if (modOpsti::PrikaziPoruku(3, 3, kNaslovUredjajaKase,
                                s("Jeste li sigurni da `elite da polo`ite depozit: ") +
                                    QString::number(x, 'g', 15) + s(" dinara ?")) !=
        modOpsti::IzlazDa)
        return;
    // The amount is formatted without its sign, and the direction is given by device: a minus
    // before it for WINGS, a different command code for GALEB and BMCP32. SC gets the signed
    // number itself.
    const QString iznos = clsKasa::BrojZaKasu(std::fabs(x), 2, 2);
    const QString tip = sesija().strTipKase.toUpper();
    // The cash is recorded only when the device got the deposit.
    bool predato = true;
    // predato starts as true, so for a type without a branch here no command is sent and the
    // amount is still recorded.
    if (tip == u"WINGS")
        predato = kasa_->Wings_Depozit(x > 0 ? iznos : u'-' + iznos);
    else if (tip == u"GALEB")
        predato = NapraviCmdFajl(s(x > 0 ? "50" : "60"), iznos, true);
    else if (tip == u"BMCP32")
        predato = kasa_->BMCP32_NapraviCmdFajl(s(x > 0 ? "170" : "160"), iznos + s(";G"));
    else if (tip == u"SC")
        predato = kasa_->SC_Depozit(x);
    if (predato) kasa_->Dodaj(Sat::danas(), x, 0);
}

void F_Kasa_Bar_Kod::ZatvaranjeDana() {
    const QString tip = sesija().strTipKase;
    const QString gore = tip.toUpper();
    static const QStringList tipovi{s("WINGS"), s("GALEB"), s("BMCP32"), s("HCP"), s("Kolibri")};
    // The question is put just for the types that have a branch below; another type ends without
    // question or command. EPSON and SC are matched in upper or lower case, the others exactly as
    // written. This test has to stay in step with the branches.
    if ((tipovi.contains(tip) || gore == u"EPSON" || gore == u"SC") &&
        !kasa::potvrdiZatvaranjeDana())
        return;
    if (tip == u"WINGS") {
        kasa_->Wings_ZatvaranjeDana();
    } else if (tip == u"GALEB") {
        // The three commands go out in this order, with a pause after the first and the second and
        // none after the last.
        NapraviCmdFajl(s("90"), QString());
        kasa::Sacekaj(kRundeUredjajaKase);
        NapraviCmdFajl(s("110"), QString());
        kasa::Sacekaj(kRundeUredjajaKase);
        NapraviCmdFajl(s("120"), QString());
    } else if (tip == u"BMCP32") {
        kasa_->BMCP32_NapraviCmdFajl(s("10"), QString());
    } else if (tip == u"HCP") {
        kasa_->HCP_NapraviCmdFajl(s("90"), QString());
    } else if (tip == u"Kolibri") {
        kasa_->Kolibri_Dnevni_Izvestaj();
    } else if (gore == u"EPSON") {
        kasa_->EPSON_NapraviCmdFajl(s("051"), QString());
    } else if (gore == u"SC") {
        kasa_->SC_Zatvaranje_Dana();
    }
}

void F_Kasa_Bar_Kod::PresekStanja() {
    // The type is turned to upper case, so the names compared below must be in capitals, KOLIBRI
    // included. A type without a branch does nothing.
    const QString tip = sesija().strTipKase.toUpper();
    if (tip == u"WINGS")
        kasa_->Wings_PresekStanja();
    else if (tip == u"GALEB")
        NapraviCmdFajl(s("80"), QString());
    else if (tip == u"BMCP32")
        kasa_->BMCP32_Presek_Stanja();
    else if (tip == u"HCP")
        kasa_->HCP_Presek_Stanja();
    else if (tip == u"KOLIBRI")
        kasa_->Kolibri_Presek_Stanja();
    else if (tip == u"EPSON")
        kasa_->EPSON_NapraviCmdFajl(s("052"), QString());
    else if (tip == u"SC")
        kasa_->SC_Presek_Stanja();
}

void F_Kasa_Bar_Kod::DnevniPromet() {
    // WINGS gets the periodic call here, with the period asked from the user. HCP and KOLIBRI have
    // no branch, so nothing happens for them.
    const QString tip = sesija().strTipKase.toUpper();
    if (tip == u"WINGS")
        kasa_->Wings_PeriodicniPregled(kasa::izaberiPeriod());
    else if (tip == u"GALEB")
        kasa_->METALINK_Dnevni_Promet();
    else if (tip == u"BMCP32")
        kasa_->BMCP32_Dnevni_Izvestaj();
    else if (tip == u"EPSON")
        kasa_->EPSON_Dnevni_Promet();
    else if (tip == u"SC")
        kasa_->SC_DnevniPregled();
}

void F_Kasa_Bar_Kod::PeriodicniPregled() {
    const QString tip = sesija().strTipKase.toUpper();
    // Only a known device asks for the period.
    static const QStringList tipovi{s("WINGS"),   s("GALEB"), s("BMCP32"), s("HCP"),
                                    s("KOLIBRI"), s("EPSON"), s("SC")};
    if (!tipovi.contains(tip)) return;
    // The closing else below stands for SC and holds only because the list above let no other type
    // through: a type added to the list needs its own branch as well.
    const kasa::Period p = kasa::izaberiPeriod();
    if (tip == u"WINGS")
        kasa_->Wings_PeriodicniPregled(p);
    else if (tip == u"GALEB")
        kasa_->METALINK_PeriodicniPregled(p);
    else if (tip == u"BMCP32")
        kasa_->BMCP32_PeriodicniPregled(p);
    else if (tip == u"HCP")
        kasa_->HCP_PeriodicniPregled(p);
    else if (tip == u"KOLIBRI")
        kasa_->Kolibri_PeriodicniPregled(p);
    else if (tip == u"EPSON")
        kasa_->EPSON_PeriodicniPregled(p);
    else
        kasa_->SC_PeriodicniPregled(p);
}

void F_Kasa_Bar_Kod::OtvoriKasu() {
    const QString marker = markerUredjajaKase();
    // A marker already there means that the device was opened before, so a second opening sends
    // nothing.
    if (QFileInfo::exists(marker)) return;
    kasa_->BMCP32_NapraviCmdFajl(s("140"), QString());
    // The marker is written after the opening command and before the sign-on; if it can't be
    // created, no sign-on follows. Creating the file is enough, so it is closed at once.
    QFile f(marker);
    if (!f.open(QIODevice::WriteOnly)) {
        modOpsti::PrikaziGresku(kNaslovUredjajaKase, s("Greska!"));
        return;
    }
    f.close();
    // The operator's password is a setting with no default: unset, no sign-on is sent.
    const QString lozinka = sesija().strFiskalLozinka.trimmed();
    if (lozinka.isEmpty()) {
        modOpsti::PrikaziGresku(kNaslovUredjajaKase, s("Lozinka operatera nije pode{ena."));
        return;
    }
    // The sign-on's fields are parted by semicolons: a fixed 01, the password, then the name from
    // the setting or the firm.
    kasa_->BMCP32_NapraviCmdFajl(s("90"), s("01;") + lozinka + u';' + operaterUredjajaKase());
}

void F_Kasa_Bar_Kod::ZatvoriKasu() {
    const QString marker = markerUredjajaKase();
    // The counterpart of OtvoriKasu: without the marker nothing is sent. With it, the marker is
    // removed first and the closing command follows; once the marker is gone, OtvoriKasu can send
    // its opening again.
    if (!QFileInfo::exists(marker)) return;
    QFile::remove(marker);
    kasa_->BMCP32_NapraviCmdFajl(s("110"), QString());
}

}  // namespace zorel
