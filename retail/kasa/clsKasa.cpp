/*
 * Turns register operations into small text files for a fiscal device. The METALINK, EPSON and HCP
 * methods build a code and its text, then go through PosaljiKomandu or predajKomandu to
 * predajFajl, which writes the file in Temp and copies it to To under a name free there. The
 * family decides prefix, extension and quoting. Both senders advance lngBrojKomande only after a
 * successful hand-over, so a failed EPSON command leaves its number to the next one. Success means
 * that the file reached To, not that the device carried the command out.
 */
#include "retail/kasa/clsKasa.h"

#include "core/Cp1250.h"
#include "core/Sat.h"
#include "data/Poruke.h"
#include "data/Sesija.h"
#include "data/modFont.h"
#include "retail/kasa/Cekanje.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>

namespace zorel {
namespace {

// Rounds between the day-end commands, one microsecond each.
constexpr qint64 kRundeZatvaranja = 3000000;
// How long a command waits for its name in To to become free (for the device to take the file
// of that name, or for the next id): two seconds, or "Sekundi" when that is longer.
qint64 najduzeZaIme() { return std::max<qint64>(2, sesija().lngFiskalSekundi) * 1000000; }

}  // namespace

bool clsKasa::jeEpson() const { return sesija().strTipKase == u"EPSON"; }

QString clsKasa::DajBrojKomande() const {
    if (jeEpson()) return QStringLiteral("%1").arg(lngBrojKomande, 4, 10, QLatin1Char('0'));
    const QTime t = Sat::sada().time();
    return QString::number(t.hour()) + QString::number(t.minute()) + QString::number(t.second());
}

// Runs from 1 to 998: the step from 998 gives 999, which is replaced by 1 at once.
void clsKasa::UvecajBrojKomande() {
    ++lngBrojKomande;
    if (lngBrojKomande == 999) lngBrojKomande = 1;
}

void clsKasa::SacekajOdgovor(const QString& /*strFajl*/) { kasa::Sacekaj(sesija().lngFiskalLoop); }

QString clsKasa::OcistiZaKasu(const QString& tekst, QChar separator) {
    // The conversions come first because the table below expects the letters with diacritics as
    // brackets and similar signs; "Porud`bina, 2" then ends as "Porudzbina 2".
    QString t = modFont::WinUYu(modFont::UnicodeUWin(tekst));
    static const struct {
        char16_t od;
        char16_t u;
    } kZamene[] = {{u'{', u's'}, {u'[', u'S'}, {u'}', u'c'}, {u'~', u'c'}, {u']', u'C'},
                   {u'^', u'C'}, {u'`', u'z'}, {u'@', u'Z'}, {u'|', u'd'}, {u'\\', u'D'}};
    for (const auto& z : kZamene) t.replace(QChar(z.od), QChar(z.u));
    for (const char16_t c : {u',', u'"', u'&', u'<', u'>'}) t.remove(QChar(c));
    if (!separator.isNull()) t.remove(separator);
    return t;
}

QString clsKasa::Putanja(const QString& folder, const QString& ime) {
    QString f = folder;
    while (f.endsWith(u'/') || f.endsWith(u'\\')) f.chop(1);
    return f + QDir::separator() + ime;
}

bool clsKasa::OcistiFolder(const QString& folder) {
    if (!kasa::jePutanja(folder)) return false;
    QDir d(folder);
    if (!d.exists()) return false;
    bool sve = true;
    // Hidden and system files are asked for explicitly, since QDir leaves them out otherwise. The
    // removal stands before "&& sve" so that one file that cannot be deleted does not stop the
    // rest.
    for (const QFileInfo& f : d.entryInfoList(QDir::Files | QDir::Hidden | QDir::System))
        if (!f.isSymLink() && f.isFile()) sve = QFile::remove(f.absoluteFilePath()) && sve;
    return sve;
}

bool clsKasa::UpisiFajl(const QString& putanja, const QString& tekst) {
    QFile f(putanja);
    const QByteArray b = Cp1250::kodiraj(tekst);
    // The write is buffered, so a full disk may show only at the flush; all three results count. A
    // failure is recorded here, and the senders show it.
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(b) == b.size() && f.flush())
        return true;
    kasa::zapamti(
        QString::fromUtf8("Fajl %1 ne može da se upiše").arg(QDir::toNativeSeparators(putanja)));
    return false;
}

bool clsKasa::Predaj(const QString& prefiks, const QString& nastavak, const QString& tekst) {
    return predajFajl([&]() -> QString { return prefiks + DajBrojKomande() + nastavak; }, tekst);
}

bool clsKasa::PredajKao(const QString& ime, const QString& tekst) {
    return predajFajl([&] { return ime; }, tekst);
}

bool clsKasa::predajFajl(const std::function<QString()>& dajIme, const QString& tekst) {
    const Sesija& s = sesija();
    if (!kasa::postoji(s.strFiskalTemp, QStringLiteral("Temp")) ||
        !kasa::postoji(s.strFiskalTo, QStringLiteral("To")))
        return false;
    QString ime;
    // The name is composed anew at each check. A time-based id changes with the clock and so finds
    // a free name by itself, while an EPSON number or a fixed name stays the same until the device
    // takes the old file.
    if (!kasa::cekajUredjaj(
            [&] {
                ime = dajIme();
                return !QFileInfo::exists(Putanja(s.strFiskalTo, ime));
            },
            najduzeZaIme()))
        return false;
    const QString privremeni = Putanja(s.strFiskalTemp, ime);
    if (!UpisiFajl(privremeni, tekst)) {
        QFile::remove(privremeni);
        return false;
    }
    // The copy starts only from a completely written file, and QFile::copy refuses to replace an
    // existing one, so a command still waiting in To is not overwritten.
    const bool predat = QFile::copy(privremeni, Putanja(s.strFiskalTo, ime));
    if (!predat)
        kasa::zapamti(QString::fromUtf8("Fajl %1 nije predat u folder 'To' fiskalnog uređaja: %2")
                          .arg(ime, QDir::toNativeSeparators(s.strFiskalTo)));
    // The removal stands first so that Temp is cleared after a failed copy too.
    return QFile::remove(privremeni) && predat;
}

bool clsKasa::sacekajPreuzimanje() {
    const QDir to(sesija().strFiskalTo);
    return kasa::cekajUredjaj([&] { return to.entryList(QDir::Files).isEmpty(); }, najduzeZaIme());
}

bool clsKasa::PosaljiKomandu(const QString& strKomanda, const QString& strTekst,
                             bool blnDrugiParametarNijeTekst) {
    if (sesija().strTipKase.toUpper() == u"EURO") return true;
    // An empty text still gives a quoted field: code 200 without text is sent as 200,"".
    const QString tekst = blnDrugiParametarNijeTekst ? strTekst : u'"' + strTekst + u'"';
    if (!Predaj(QStringLiteral("CMD_"), QStringLiteral(".csv"),
                strKomanda + u',' + tekst + QStringLiteral("\r\n"))) {
        kasa::greska();
        return false;
    }
    SacekajOdgovor();
    UvecajBrojKomande();
    return true;
}

void clsKasa::NapraviCmdFajl(const QString& strKomanda, const QString& strTekst,
                             bool blnDrugiParametarNijeTekst) {
    PosaljiKomandu(strKomanda, strTekst, blnDrugiParametarNijeTekst);
}

bool clsKasa::METALINK_Dnevni_Promet() {
    NapraviCmdFajl(QStringLiteral("200"), QString(), false);
    return true;
}

// The three commands depend on their order and spacing: about three seconds pass before the second
// and the third, none before the first. A failed one ends the sequence, so a later step is not
// sent without the earlier ones.
void clsKasa::zatvoriDan() {
    bool prva = true;
    for (const char* komanda : {"90", "110", "120"}) {
        if (!prva) kasa::Sacekaj(kRundeZatvaranja);
        prva = false;
        if (!PosaljiKomandu(QString::fromLatin1(komanda), QString(), false)) return;
    }
}

bool clsKasa::METALINK_Zatvaranje_Dana() {
    zatvoriDan();
    return true;
}

QString clsKasa::period(const kasa::Period& p, QChar izmedju, const QString& format) {
    return p.od.toString(format) + izmedju + p.doDana.toString(format);
}

bool clsKasa::METALINK_PeriodicniPregled(const kasa::Period& p) {
    if (jeWings()) return false;
    NapraviCmdFajl(QStringLiteral("100"), period(p, u'-'), false);
    return true;
}

// For 1 to 31 March 2024 the line is 053010324,310324, with nothing between the code and the first
// date.
bool clsKasa::EPSON_PeriodicniPregled(const kasa::Period& p) {
    EPSON_NapraviCmdFajl(QStringLiteral("053"), period(p, u','));
    return true;
}

bool clsKasa::HCP_PeriodicniPregled(const kasa::Period& p) {
    // The code is quoted here because HCP_NapraviCmdFajl adds quotes only when there is no text;
    // the line becomes "100","010324-310324".
    HCP_NapraviCmdFajl(QStringLiteral("\"100\""), u'"' + period(p, u'-') + u'"');
    return true;
}

QString clsKasa::DanZaKasu(const QDate& dan) { return dan.toString(QStringLiteral("ddMMyy")); }

bool clsKasa::predajKomandu(const QString& prefiks, const QString& nastavak, const QString& tekst) {
    if (!Predaj(prefiks, nastavak, tekst)) {
        kasa::greska();
        return false;
    }
    UvecajBrojKomande();
    return true;
}

bool clsKasa::EPSON_NapraviCmdFajl(const QString& strKomanda, const QString& strTekst) {
    return predajKomandu(QStringLiteral("KOM_"), QStringLiteral(".txt"),
                         strKomanda + strTekst + QStringLiteral("\r\n"));
}

bool clsKasa::EPSON_Dnevni_Promet() {
    // The day is read once and used as both ends of the period, so the two cannot differ around
    // midnight.
    const QString dan = DanZaKasu(Sat::danas());
    EPSON_NapraviCmdFajl(QStringLiteral("053"), dan + u',' + dan);
    return true;
}

bool clsKasa::EPSON_Zatvaranje_Dana() {
    zatvoriDan();
    return true;
}

void clsKasa::HCP_NapraviCmdFajl(const QString& strKomanda, const QString& strTekst,
                                 bool /*blnDrugiParametarNijeTekst*/) {
    // A code without text is written as "90" in quotes and without a line end; a code with text
    // goes out as given, followed by CR LF.
    predajKomandu(QStringLiteral("CMD_"), QStringLiteral(".DAT"),
                  strTekst.isEmpty()
                      ? QString(u'"' + strKomanda + u'"')
                      : QString(strKomanda + u',' + strTekst + QStringLiteral("\r\n")));
}

bool clsKasa::HCP_Dnevni_Izvestaj() {
    HCP_NapraviCmdFajl(QStringLiteral("90"), QString());
    return true;
}

bool clsKasa::HCP_Presek_Stanja() {
    HCP_NapraviCmdFajl(QStringLiteral("80"), QString());
    return true;
}

}  // namespace zorel
