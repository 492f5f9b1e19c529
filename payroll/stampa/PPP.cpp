/*
 * Builds the yearly return for file and for paper from one set of recipient rows, and splits a
 * phone number into area code and number. Both outputs start in primaociDela, which drops rows
 * without taxable income and rounds the amounts; part II is then sorted, by surname for the file
 * and by full name for paper. Texts are checked against their limits before they are written, and
 * the first failure abandons the whole list with a message. The caller receives a result only
 * after every recipient has passed.
 */
#include "payroll/stampa/PPP.h"

#include "core/Cp1250.h"
#include "core/Zaokruzi.h"
#include "core/modStandardneFunkcije.h"
#include "data/Tekst.h"
#include "data/modFont.h"
#include "data/srpski/Poredak.h"

#include <algorithm>
#include <vector>

namespace zorel::ppp {
namespace {

constexpr int kImeFajla = 100;
constexpr int kJmbgFajla = 13;
constexpr int kNazivPapira = 100;
constexpr int kAdresaPapira = 100;
constexpr int kPrazniRedovi = 14;

QString yu(const QString& t) { return modFont::WinUYu(modFont::UnicodeUWin(t)); }

QString tekstPPP(const RecordSet& rs, const char* polje) {
    const int i = rs.indeksPolja(QLatin1String(polje));
    return i < 0 ? QString() : modStandardneFunkcije::DajTekstPolja(rs.value(i));
}
QVariant vrednostPPP(const RecordSet& rs, const char* polje) {
    const int i = rs.indeksPolja(QLatin1String(polje));
    return i < 0 ? QVariant() : rs.value(i);
}

// One recipient as read, the amounts rounded.
struct Primalac {
    // These five members are filled by position in primaociDela, so their order must match the
    // braces there.
    QString ime, prezime, jmbg, adresa, mesto;
    double iznosi[5] = {};
};

// The order is shared: position 0 is the income the file totals, and all five follow the amount
// columns of skupPapira.
const char* const kIznosiPPP[5] = {"Oporezivi_Prihod", "Porez", "Doprinos_PIO",
                                   "Doprinos_Zdravstvo", "Doprinos_Nezaposleni"};

QString nazivPrimaoca(const Primalac& p) {
    return QString(p.prezime.trimmed() + u' ' + p.ime.trimmed()).trimmed();
}

QString predugo(const Primalac& p, const char* polje) {
    return s("Primalac ") + yu(nazivPrimaoca(p)) + s(" (JMBG ") + yu(p.jmbg.trimmed()) +
           s("): polje ") + QLatin1String(polje) +
           s(" je du`e od svoje kolone. Ni{ta nije napravljeno.");
}

// The source rows with taxable income above 0, in the source's order.
std::vector<Primalac> primaociDela(const RecordSet& izvor) {
    std::vector<Primalac> v;
    RecordSet rs = izvor;
    if (!rs.IsOpen()) return v;
    for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext()) {
        // Tests the amount before rounding, so an income of 0.4 stays in the list and is written
        // as 0.
        if (modStandardneFunkcije::DajBrojPolja(vrednostPPP(rs, "Oporezivi_Prihod")) <= 0) continue;
        Primalac p{tekstPPP(rs, "FL_IME"), tekstPPP(rs, "FL_PREZIME"), tekstPPP(rs, "Fl_JMBG"),
                   tekstPPP(rs, "Fl_Adresa"), tekstPPP(rs, "MES_NAZIV")};
        for (int i = 0; i < 5; ++i) p.iznosi[i] = Ceo(vrednostPPP(rs, kIznosiPPP[i]));
        v.push_back(std::move(p));
    }
    return v;
}

void poPrezimenu(std::vector<Primalac>& v) {
    // The sort is stable, so recipients with the same surname keep the order of the source.
    std::stable_sort(v.begin(), v.end(), [](const Primalac& a, const Primalac& b) {
        return Srpski::poredi(a.prezime.trimmed(), b.prezime.trimmed()) < 0;
    });
}

void poNazivu(std::vector<Primalac>& v) {
    std::stable_sort(v.begin(), v.end(), [](const Primalac& a, const Primalac& b) {
        return Srpski::poredi(nazivPrimaoca(a), nazivPrimaoca(b)) < 0;
    });
}

// A character the code page cannot hold does not survive the trip there and back, so the texts
// differ.
bool uKodnojStrani(const QString& t) { return Cp1250::dekodiraj(Cp1250::kodiraj(t)) == t; }

QString bezZnaka(const Primalac& p, const char* polje) {
    return s("Primalac ") + yu(nazivPrimaoca(p)) + s(": polje ") + QLatin1String(polje) +
           s(" ima znak koga nema u kodnoj strani 1250. Ni{ta nije napravljeno.");
}

// Empty when the recipient's line can be written whole.
QString greskaFajla(const Primalac& p, const QString& ime, const QString& prezime) {
    // Names are measured as they will be written, after any YUSCII conversion. The JMBG is
    // measured with its blanks, since the file writes it untrimmed.
    if (ime.size() > kImeFajla) return predugo(p, "ime");
    if (prezime.size() > kImeFajla) return predugo(p, "prezime");
    if (p.jmbg.size() > kJmbgFajla) return predugo(p, "JMBG");
    if (!uKodnojStrani(ime)) return bezZnaka(p, "ime");
    if (!uKodnojStrani(prezime)) return bezZnaka(p, "prezime");
    if (!uKodnojStrani(p.jmbg)) return bezZnaka(p, "JMBG");
    return {};
}

RecordSet skupPapira(int jmbg) {
    return RecordSet::napravi({{s("Fl_Naziv"), AdoTip::adVarWChar, kNazivPapira},
                               {s("Fl_Adresa"), AdoTip::adVarWChar, kAdresaPapira},
                               {s("JMBG"), AdoTip::adVarWChar, jmbg},
                               {s("Oporezivi_Prihod"), AdoTip::adDouble, 8},
                               {s("Porez"), AdoTip::adDouble, 8},
                               {s("Doprinos_PIO"), AdoTip::adDouble, 8},
                               {s("Doprinos_Zdravstvo"), AdoTip::adDouble, 8},
                               {s("Doprinos_Nezaposleni"), AdoTip::adDouble, 8}});
}

void prazniRedovi(RecordSet& rs) {
    for (int i = 0; i < kPrazniRedovi; ++i)
        rs.dodajRed({QString(), QString(), QString(), QVariant(), QVariant(), QVariant(),
                     QVariant(), QVariant()});
}

}  // namespace

double Ceo(const QVariant& iznos) {
    // Half to even takes 2.5 to 2 and 3.5 to 4. Adding 0.0 turns a negative zero, possible for an
    // amount like -0.3, into plain 0.
    return ZaokruziNaParno(modStandardneFunkcije::DajBrojPolja(iznos), 0) + 0.0;
}

// The cast avoids exponent form: 1234567 as a double would print as 1.23457e+06. It also cuts off
// any fraction, so callers round first.
QString Cifre(double ceo) { return QString::number(qint64(ceo)); }

bool SadrzajFajla(const RecordSet& izvor, Deo deo, const QString& zaglavlje, QByteArray& sadrzaj,
                  QString& greska) {
    sadrzaj.clear();
    std::vector<Primalac> v = primaociDela(izvor);
    // Sorting precedes the YUSCII conversion, so the comparison sees the stored letters.
    if (deo == Deo::II) poPrezimenu(v);
    double ukupno = 0;
    QString redovi;
    for (const Primalac& p : v) {
        const QString ime = p.ime.trimmed(), prezime = p.prezime.trimmed();
        const QString i = deo == Deo::II ? yu(ime) : ime;
        const QString pr = deo == Deo::II ? yu(prezime) : prezime;
        greska = greskaFajla(p, i, pr);
        if (!greska.isEmpty()) return false;
        redovi += p.jmbg;
        redovi += u';';
        redovi += i;
        redovi += u';';
        redovi += pr;
        for (double iznos : p.iznosi) {
            redovi += u';';
            redovi += Cifre(iznos);
        }
        redovi += s("\r\n");
        // Adds the rounded amounts so that the total agrees with the lines: 10.5 and 20.5 are
        // written as 10 and 20 and total 30, not 31.
        ukupno += p.iznosi[0];
    }
    const QString cela =
        zaglavlje + QString::number(v.size()) + u';' + Cifre(Ceo(ukupno)) + s("\r\n") + redovi;
    // Checked after the recipients, so a recipient's error is reported ahead of one in the header.
    if (!uKodnojStrani(zaglavlje)) {
        greska =
            s("Podaci platioca imaju znak koga nema u kodnoj strani 1250. Ni{ta nije "
              "napravljeno.");
        return false;
    }
    sadrzaj = Cp1250::kodiraj(cela);
    return true;
}

RecordSet PrazniRedovi() {
    RecordSet rs = skupPapira(30);
    prazniRedovi(rs);
    rs.zavrsiUcitavanje();
    return rs;
}

bool RedoviPapira(const RecordSet& izvor, Deo deo, RecordSet& redovi, QString& greska) {
    std::vector<Primalac> v = primaociDela(izvor);
    if (deo == Deo::II) poNazivu(v);
    // Part II keeps the JMBG as stored, in a column of 30; part III trims it and allows 13.
    const int sirinaJmbg = deo == Deo::II ? 30 : 13;
    RecordSet rs = skupPapira(sirinaJmbg);
    for (const Primalac& p : v) {
        const QString naziv = yu(p.prezime.trimmed()) + u' ' + yu(p.ime.trimmed());
        const QString adresa = yu(p.adresa) + (deo == Deo::II ? s(",\r\n") : s(", ")) + yu(p.mesto);
        const QString jmbg = deo == Deo::II ? p.jmbg : p.jmbg.trimmed();
        const char* polje = naziv.size() > kNazivPapira     ? "prezime i ime"
                            : adresa.size() > kAdresaPapira ? "adresa"
                            : jmbg.size() > sirinaJmbg      ? "JMBG"
                                                            : nullptr;
        if (polje) {
            greska = predugo(p, polje);
            return false;
        }
        rs.dodajRed(
            {naziv, adresa, jmbg, p.iznosi[0], p.iznosi[1], p.iznosi[2], p.iznosi[3], p.iznosi[4]});
    }
    if (v.empty()) prazniRedovi(rs);
    rs.zavrsiUcitavanje();
    // Assigned only at the end, so a refusal leaves the caller's record set as it was.
    redovi = rs;
    return true;
}

// A false result leaves both outputs untouched.
bool Telefon(const QString& tel, const QString& pozivniDrzave, QString& broj, QString& pozivni) {
    QString t = tel.trimmed();
    t.remove(u'/').remove(u'-').remove(u' ').remove(u'+');
    if (t.isEmpty()) return false;
    // Tested before the leading 0, so 0112345 counts as a number without an area code.
    if (t.size() <= 7) {
        broj = t;
        pozivni.clear();
        return true;
    }
    if (t.startsWith(u'0')) {
        pozivni = t.left(3);
        broj = t.mid(3);
        return true;
    }
    const QString d = pozivniDrzave.trimmed();
    if (d.isEmpty()) return false;
    int duz = 0;
    if (t.left(3) == d)
        duz = 3;
    else if (t.left(2) == d)
        duz = 2;
    if (duz == 0) return false;
    // With calling code 381, "+381 11/123-4567" has become 381111234567 and gives area code 011
    // and number 1234567.
    pozivni = u'0' + t.mid(duz, 2);
    broj = t.mid(duz + 2);
    return true;
}

}  // namespace zorel::ppp
