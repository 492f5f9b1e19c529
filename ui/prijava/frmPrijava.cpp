/*
 * Signs a user in and fills the program-wide Sesija with the outcome. Ucitaj opens the user
 * chooser and, for a user without a password, goes straight on to cmdOK_Click; otherwise the form
 * waits for a button. cmdOK_Click checks the password, has the firm chosen and writes the log row,
 * in that order, and the user's id stays in the session only once the log row exists. Handlers
 * hold an Obrada while they run, so that the form outlives the modal windows they open, and
 * Istovari unloads it once, however often it is called.
 */
#include "ui/prijava/frmPrijava.h"

#include "core/Modalno.h"
#include "core/PonovljeniBrojevi.h"
#include "core/firme/UslugeFirme.h"
#include "core/firme/clsKomitent.h"
#include "core/modOpsti.h"
#include "core/modStandardneFunkcije.h"
#include "core/modStart.h"
#include "core/prijava/PodesavanjaPrijave.h"
#include "core/prijava/clsKorisnik_BUS.h"
#include "data/Greska.h"
#include "data/Sesija.h"
#include "data/modFont.h"
#include "ui/prijava/F_Korisnici_Izbor.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace zorel {

class frmPrijava::Obrada {
  public:
    explicit Obrada(frmPrijava* f) : f_(f) { ++f_->dubina_; }
    ~Obrada() {
        // Handlers nest: cmdOK_Click called from Ucitaj raises the depth to 2, and its end brings
        // it back to 1, where nothing is deleted even though the form is unloaded. At 0 the
        // deletion is still deferred, because the signal that started the handler may be on the
        // stack.
        if (--f_->dubina_ == 0 && f_->istovarena_ && f_->brisiPoIstovaru_) f_->deleteLater();
    }

  private:
    frmPrijava* f_;
};

namespace {
const QString kNaslovPrijava = QStringLiteral("Prijava");
bool imaRed(const RecordSet& rs) { return rs.IsOpen() && rs.RecordCount() > 0; }
}  // namespace

frmPrijava::frmPrijava(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmPrijava"));
    setWindowTitle(QStringLiteral(" Prijava korisnika"));
    txtKorisnickoIme = new QLineEdit(this);
    txtKorisnickoIme->setObjectName(QStringLiteral("txtKorisnickoIme"));
    cmdKorisnickoIme = new QPushButton(QStringLiteral("..."), this);
    cmdKorisnickoIme->setObjectName(QStringLiteral("cmdKorisnickoIme"));
    // Without this, Enter could press the chooser's button instead of the default one, "Ulaz".
    cmdKorisnickoIme->setAutoDefault(false);
    txtPassword = new QLineEdit(this);
    txtPassword->setObjectName(QStringLiteral("txtPassword"));
    txtPassword->setEchoMode(QLineEdit::Password);
    cmdOK = new QPushButton(QStringLiteral("Ulaz"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setDefault(true);
    cmdCancel = new QPushButton(QStringLiteral("Izlaz"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    cmdCancel->setAutoDefault(false);

    auto* ime = new QHBoxLayout;
    ime->addWidget(txtKorisnickoIme);
    ime->addWidget(cmdKorisnickoIme);
    auto* polja = new QFormLayout;
    polja->addRow(QStringLiteral("Korisničko ime:"), ime);
    polja->addRow(QStringLiteral("Lozinka:"), txtPassword);
    auto* dugmad = new QHBoxLayout;
    dugmad->addStretch();
    dugmad->addWidget(cmdOK);
    dugmad->addWidget(cmdCancel);
    auto* sve = new QVBoxLayout(this);
    sve->addLayout(polja);
    sve->addLayout(dugmad);

    // The Obrada is taken here because izaberiKorisnika has none of its own and runs a modal
    // window; the other two handlers take theirs inside.
    connect(cmdKorisnickoIme, &QPushButton::clicked, this, [this] {
        Obrada o(this);
        izaberiKorisnika();
    });
    connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
}

bool frmPrijava::Ucitaj() {
    Obrada o(this);
    PrijavaUspesna = false;
    // The name that stays in the field when the chooser is closed without a choice.
    txtKorisnickoIme->setText(QStringLiteral("Admin"));
    blnKorisnikNemaLozinku = false;
    izaberiKorisnika();
    if (blnKorisnikNemaLozinku) {
        txtPassword->clear();
        cmdOK_Click();
        // False when the sign-in ended in an unload, whether it succeeded or not. When the name
        // was refused the form is still loaded, and true lets the caller show it.
        return !istovarena_;
    }
    // The password is typed first.
    setTabOrder(txtPassword, cmdOK);
    setTabOrder(cmdOK, cmdCancel);
    setTabOrder(cmdCancel, txtKorisnickoIme);
    setTabOrder(txtKorisnickoIme, cmdKorisnickoIme);
    txtPassword->setFocus();
    return true;
}

void frmPrijava::izaberiKorisnika() {
    IzborOkvir izbor(F_Korisnici_Izbor(), this);
    Modalno::PrikaziModalno(&izbor);
    // An empty name means that nothing was chosen, so the earlier name and flag stay as they were.
    if (izbor.property("Kor_Korisnicko_Ime").toString().isEmpty()) return;
    txtKorisnickoIme->setText(izbor.property("Kor_Korisnicko_Ime").toString());
    if (!izbor.property("blnImaLozinku").toBool()) blnKorisnikNemaLozinku = true;
}

void frmPrijava::cmdOK_Click() {
    Obrada o(this);
    Sesija& s = sesija();
    // Read again at each attempt, so a change in the ini file counts from the next click.
    const prijava::PodesavanjaPrijave pod = prijava::ProcitajPodesavanjaPrijave(s.strIniFile);

    QString lozinka = txtPassword->text();
    const QString ime = modFont::WinUUnicode(txtKorisnickoIme->text());
    clsKorisnik_BUS& korisnik = clsKorisnik_BUS::deljeni();
    // The password as typed first: a user whose own password ends in the suffix signs in with it.
    // Service mode is the suffix after the full password.
    s.blnServisniRezim = false;
    // Up to three passwords are tried. With a suffix "##" and a first prefix "X", the input
    // "Xabc##" is tried as "Xabc##", then "Xabc", then "abc", and the first match wins.
    RecordSet rs = korisnik.Prijava(ime, lozinka, QString());
    if (!imaRed(rs) && !pod.servisniSufiks.isEmpty() && lozinka.endsWith(pod.servisniSufiks)) {
        lozinka.chop(pod.servisniSufiks.size());
        txtPassword->setText(lozinka);
        s.blnServisniRezim = true;
        rs = korisnik.Prijava(ime, lozinka, QString());
    }
    // Set back at each attempt, so a mode from an earlier sign-in does not carry over into this
    // one.
    s.blnPrisutan = true;
    s.blnVidetiTajnovite = false;

    // A prefix letter is tried only when the password as typed did not match; the modes change
    // only when the rest of it does.
    if (!imaRed(rs) && !lozinka.isEmpty()) {
        const QChar prvi = lozinka[0];
        // An unset prefix is a null character and must not count as a match, hence the isNull test
        // before the comparison.
        const bool odsutan = !pod.prviPrefiks.isNull() && prvi == pod.prviPrefiks;
        const bool tajnoviti = !pod.drugiPrefiks.isNull() && prvi == pod.drugiPrefiks;
        if (odsutan || tajnoviti) {
            rs = korisnik.Prijava(ime, lozinka.mid(1), QString());
            if (imaRed(rs)) {
                if (odsutan) s.blnPrisutan = false;
                if (tajnoviti) s.blnVidetiTajnovite = true;
                s.lngZlgIdNasLager = 0;
            }
        }
    }

    if (!imaRed(rs)) {
        korisnik.EvidentirajNeuspeluPrijavu(ime);
        modOpsti::PrikaziPoruku(4, 4, kNaslovPrijava,
                                QStringLiteral("Ne valja lozinka ili korisni~ko ime!"));
        txtPassword->setFocus();
        txtPassword->selectAll();
        ponudiPodatkeFirme();
        return;
    }

    rs.MoveFirst();
    const int korId = rs.value(QStringLiteral("Kor_Id")).toInt();
    s.lngKorId = korId;  // the firm list is the user's
    const int komId = modStart::IzaberiKomitenta(true);
    // Lent only for the firm choice. Until the log row is written the session has no user, so a
    // cancelled choice or a failed log leaves the id at 0.
    s.lngKorId = 0;
    if (komId < 1) {
        PrijavaUspesna = false;
        Istovari();
        modStart::ZavrsiProgram();
        return;
    }

    int logId = -1;
    try {
        logId = korisnik.EvidentirajUlazak(korId);
    } catch (const std::exception&) {
        // An exception and an id below 1 are handled alike: the message below is shown and the
        // form unloads as rejected.
        logId = -1;
    }
    if (logId < 1) {
        modOpsti::PrikaziPoruku(4, 4, kNaslovPrijava, QStringLiteral("Gre{ka u pristupu bazi"));
        PrijavaUspesna = false;
    } else {
        s.lngLogId = logId;
        PrijavaUspesna = true;
        s.lngKorId = korId;
        korisnik.Vidi(korId);
        s.strKorisnickoIme = imaRed(korisnik.rsJedan)
                                 ? modStandardneFunkcije::DajTekstPolja(
                                       korisnik.rsJedan.value(QStringLiteral("Kor_Korisnicko_Ime")))
                                       .trimmed()
                                 : QString();
        if (!blnPrijavaNaUdaljeniServer) modStart::PrikaziGlavni();
    }
    // Comes after the firm choice and the main window, so a value set by either does not survive
    // for a user signed in as not present.
    if (!s.blnPrisutan) s.lngZlgIdNasLager = 0;
    Istovari();
    // The form is already unloaded here but still exists, since the Obrada above keeps the depth
    // over 0.
    ponudiPodatkeFirme();
    PonovljeniBrojevi::ObavestiJednom();
}

// Firm 1 still carrying the seed's legal person: ask for the firm's data.
void frmPrijava::ponudiPodatkeFirme() {
    clsKomitent komitent;
    komitent.Vidi(1);
    // A reference into komitent, which therefore has to live until the last read of rs below.
    RecordSet& rs = komitent.rsJedno;
    if (!imaRed(rs) || sesija().lngKorId <= 0) return;
    if (modStandardneFunkcije::DajTekstPolja(rs.value(QStringLiteral("Pl_Naziv"))) !=
        QLatin1String("Moja firma"))
        return;
    modOpsti::PrikaziPoruku(1, 1, QStringLiteral("Setup"),
                            QStringLiteral("Trebalo bi da unesete podatke o firmi!"));
    UslugeFirme::PrikaziPravnoLice(1, rs.value(QStringLiteral("Pl_Id")).toInt());
}

void frmPrijava::cmdCancel_Click() {
    Obrada o(this);
    PrijavaUspesna = false;
    Istovari();
    modStart::ZavrsiProgram();
}

void frmPrijava::reject() {
    // Does not pass to QDialog::reject: the dialog is closed by Istovari's done. The test keeps a
    // late Esc from ending the program after the form was unloaded.
    if (!istovarena_) cmdCancel_Click();
}

void frmPrijava::Istovari() {
    if (istovarena_) return;
    // Set before done, whose signals could lead back here; a second call then returns at once.
    istovarena_ = true;
    // Worked out first, because the next line clears the remote flag it depends on.
    const bool glavni = PrijavaUspesna && !blnPrijavaNaUdaljeniServer;
    blnPrijavaNaUdaljeniServer = false;
    QDialog::done(PrijavaUspesna ? QDialog::Accepted : QDialog::Rejected);
    // A second show of an open main window changes nothing.
    if (glavni) modStart::PrikaziGlavni();
}

}  // namespace zorel
