#include "payroll/stampa/rptM4.h"

#include "core/modStandardneFunkcije.h"
#include "data/Tekst.h"
#include "data/Zaokruzi.h"
#include "payroll/plate/M4Lista.h"
#include "ui/report/OkvirStampe.h"
#include "ui/report/RegistarIzvestaja.h"

#include <QLocale>

namespace zorel::rptM4 {
namespace {

using namespace report;
using modStandardneFunkcije::CifraSDesna;
using modStandardneFunkcije::CifraSDesnaIliNula;
using okvirStampe::Postavi;
using okvirStampe::Tekst;
using okvirStampe::UYu;

const QString kZaposleni = QStringLiteral("za osiguranike zaposlene");
const QString kOsnivaci =
    QStringLiteral("za osiguranike samostalnih delatnosti i poljoprivrednike");
constexpr int kKutijaM4 = 230;
constexpr int kRedovaStrane = 20;

Font fontM4K(double v, bool b = false) {
    Font x;
    x.velicina = v;
    x.podebljan = b;
    return x;
}

// Boxes prefix1..prefixN in a row, box 1 the rightmost; their texts set by the caller.
void kutijeM4(Sekcija& sec, const QString& prefiks, int n, int desno, int vrh) {
    for (int k = 1; k <= n; ++k) {
        Objekat& o = sec.tekst(prefiks + QString::number(k), desno - k * kKutijaM4, vrh, kKutijaM4,
                               240, QString(), fontM4K(9));
        o.poravnanje = Poravnanje::Centar;
        sec.okvir(s("box") + prefiks + QString::number(k), desno - k * kKutijaM4, vrh, kKutijaM4,
                  240);
    }
}

// The same boxes as fields of a formula per box over the row's text.
void kutijeReda(Izvestaj& r, Sekcija& sec, const QString& prefiks, int n, int desno,
                std::function<QString(const Kontekst&)> tekst) {
    for (int k = 1; k <= n; ++k) {
        const QString ime = prefiks + QString::number(k);
        r.formula(s("f") + ime, [tekst, k](const Kontekst& c) -> QVariant {
            const QString t = tekst(c);
            return t.isEmpty() ? QString() : CifraSDesnaIliNula(t, k);
        });
        Objekat& o = sec.polje(ime, s("f") + ime, desno - k * 180, 60, 180, 220, fontM4K(8));
        o.poravnanje = Poravnanje::Centar;
    }
}

void kutijeM4SDesna(Izvestaj& r, const QString& prefiks, int n, const QString& tekst,
                    bool nule = true) {
    if (tekst.isEmpty()) return;
    for (int k = 1; k <= n; ++k)
        Postavi(r, qPrintable(prefiks + QString::number(k)),
                nule ? CifraSDesnaIliNula(tekst, k) : CifraSDesna(tekst, k));
}

void firma(Izvestaj& r, const RecordSet& pl) {
    if (!pl.IsOpen() || pl.RecordCount() == 0) return;
    Postavi(r, "txtNaziv", UYu(Tekst(pl, "Pl_Naziv")));
    Postavi(r, "txtAdresa",
            UYu(Tekst(pl, "Pl_Adresa") + s(", ") + Tekst(pl, "Mes_Postanski_Broj") + u' ' +
                Tekst(pl, "MES_NAZIV")));
    Postavi(r, "txtPIB", UYu(Tekst(pl, "Pl_PIB")));
    Postavi(r, "txtSifraDelatnosti", UYu(Tekst(pl, "Pl_Sifra_Delatnosti")));
    kutijeM4SDesna(r, s("txtPIB"), 9, Tekst(pl, "Pl_PIB").trimmed());
    kutijeM4SDesna(r, s("txtSifraDelatnosti"), 6, Tekst(pl, "Pl_Sifra_Delatnosti").trimmed());
}

void zaglavljeFirme(Sekcija& z, int vrh) {
    z.tekst(s("lblNaziv"), 0, vrh, 2500, 240, s("Naziv obveznika:"), fontM4K(8));
    z.tekst(s("txtNaziv"), 2500, vrh, 6000, 240, QString(), fontM4K(9, true));
    z.tekst(s("lblAdresa"), 0, vrh + 300, 2500, 240, s("Adresa:"), fontM4K(8));
    z.tekst(s("txtAdresa"), 2500, vrh + 300, 6000, 240, QString(), fontM4K(9));
    z.tekst(s("lblPIB"), 0, vrh + 600, 2500, 240, s("PIB:"), fontM4K(8));
    z.tekst(s("txtPIB"), 2500, vrh + 600, 0, 240, QString(), fontM4K(9));
    kutijeM4(z, s("txtPIB"), 9, 2500 + 9 * kKutijaM4, vrh + 600);
    z.tekst(s("lblSifraDelatnosti"), 5200, vrh + 600, 1800, 240, s("[ifra delatnosti:"),
            fontM4K(8));
    z.tekst(s("txtSifraDelatnosti"), 7000, vrh + 600, 0, 240, QString(), fontM4K(9));
    kutijeM4(z, s("txtSifraDelatnosti"), 6, 7000 + 6 * kKutijaM4, vrh + 600);
    z.tekst(s("lblRegistarskiBroj"), 0, vrh + 900, 2500, 240, s("Registarski broj:"), fontM4K(8));
    z.tekst(s("txtRegistarskiBroj"), 2500, vrh + 900, 0, 240, QString(), fontM4K(9));
    kutijeM4(z, s("txtRegistarskiBroj"), 10, 2500 + 10 * kKutijaM4, vrh + 900);
}

QString dveCifre(const QVariant& v) { return QString::number(v.toInt()).rightJustified(2, u'0'); }

RecordSet primerM4() {
    RecordSet rs = payroll::NoviRsM4();
    rs.dodajRed({1, s("0101990710011"), s("Perić Ana"), 12, 0, 480000.5, 105600.25, QVariant(),
                 QVariant(), QVariant(), QVariant(), QVariant(), QVariant(), QVariant(), s("Perić"),
                 s("Ana"), false});
    rs.zavrsiUcitavanje();
    return rs;
}

RecordSet primerM4K() {
    RecordSet rs = primerM4();
    return RedoviM4K(rs);
}

}  // namespace

QString IznosM4(const QVariant& v, int cifara) {
    if (v.isNull() || v.toString().trimmed().isEmpty()) return QString();
    const qint64 pare = qRound64(ZaokruziNaParno(v.toDouble(), 2) * 100);
    const QString znak = pare < 0 ? s("-") : QString();
    const qint64 a = pare < 0 ? -pare : pare;
    return znak + QString::number(a / 100).rightJustified(cifara, u'0') + QLocale().decimalPoint() +
           QString::number(a % 100).rightJustified(2, u'0');
}

Izvestaj rptM4() {
    Izvestaj r;
    r.ime = s("rptM4");
    Sekcija& z = r.dodajSekciju(s("PageHeader"), Oblast::ZaglavljeStrane, 9000);
    z.tekst(s("txtOznakaObrasca"), 0, 0, 3000, 260, s("Obrazac M-4"), fontM4K(10, true));
    z.tekst(s("lblPrijava"), 3000, 300, 5000, 320, s("PRIJAVA PODATAKA"), fontM4K(12, true))
        .poravnanje = Poravnanje::Centar;
    z.tekst(s("lblZa"), 3000, 650, 2500, 260, s("ZA"), fontM4K(10, true)).poravnanje =
        Poravnanje::Desno;
    z.tekst(s("txtGodina"), 5600, 650, 900, 260, QString(), fontM4K(10, true));
    z.tekst(s("lblGodinu"), 6500, 650, 1500, 260, s("GODINU"), fontM4K(10, true));
    z.tekst(s("txtTipZaposlenog"), 1500, 1000, 8000, 260, QString(), fontM4K(9)).poravnanje =
        Poravnanje::Centar;
    zaglavljeFirme(z, 1500);
    z.tekst(s("lblJMBG"), 0, 3000, 2500, 240, s("JMBG:"), fontM4K(8));
    z.tekst(s("txtJMBG"), 2500, 3000, 0, 240, QString(), fontM4K(9));
    kutijeM4(z, s("txtJMBG"), 13, 2500 + 13 * kKutijaM4, 3000);
    z.tekst(s("lblPrezime"), 0, 3300, 2500, 240, s("Prezime:"), fontM4K(8));
    z.tekst(s("txtPrezime"), 2500, 3300, 0, 240, QString(), fontM4K(9));
    kutijeM4(z, s("txtPrezime"), 25, 2500 + 25 * kKutijaM4, 3300);
    z.tekst(s("lblIme"), 0, 3600, 2500, 240, s("Ime:"), fontM4K(8));
    z.tekst(s("txtIme"), 2500, 3600, 0, 240, QString(), fontM4K(9));
    kutijeM4(z, s("txtIme"), 25, 2500 + 25 * kKutijaM4, 3600);
    const auto red = [&](const char* lbl, const char* tekst, const char* txt, int vrh) {
        z.tekst(s(lbl), 0, vrh, 4000, 240, s(tekst), fontM4K(8));
        z.tekst(s(txt), 4000, vrh, 2500, 240, QString(), fontM4K(9, true));
    };
    red("lblStaz", "Sta` osiguranja (meseci, dani):", "txtStaz", 4100);
    z.tekst(s("txtStazMeseci"), 6600, 4100, 500, 240, QString(), fontM4K(9));
    z.tekst(s("txtStazDani"), 7200, 4100, 500, 240, QString(), fontM4K(9));
    red("lblZarada", "Zarada:", "txtZarada", 4400);
    red("lblDoprinos", "Doprinos:", "txtDoprinos", 4700);
    red("lblZaradaBolovanje", "Naknada zarade (bolovanje):", "txtZaradaBolovanje", 5000);
    red("lblDoprinosBolovanje", "Doprinos na naknadu:", "txtDoprinosBolovanje", 5300);
    return r;
}

Izvestaj rptM4K() {
    Izvestaj r;
    r.ime = s("rptM4K");
    r.strana.orijentacija = Orijentacija::Polozeno;
    Sekcija& z = r.dodajSekciju(s("PageHeader"), Oblast::ZaglavljeStrane, 2800);
    z.tekst(s("txtOznakaObrasca"), 0, 0, 3000, 260, s("Obrazac M-4K"), fontM4K(10, true));
    z.tekst(s("lblGodina"), 9000, 0, 2000, 260, s("Godina:"), fontM4K(9));
    z.tekst(s("txtGodina"), 11000, 0, 1000, 260, QString(), fontM4K(10, true));
    z.tekst(s("txtTipZaposlenih"), 3000, 0, 6000, 260, QString(), fontM4K(9));
    z.tekst(s("lblBrojPrijave"), 11000, 400, 3000, 240, s("Broj i datum prijave:"), fontM4K(8));
    zaglavljeFirme(z, 400);
    const auto naslov = [&](const char* ime, const char* tekst, int levo, int sirina) {
        z.tekst(s(ime), levo, 2450, sirina, 300, s(tekst), fontM4K(7, true)).poravnanje =
            Poravnanje::Centar;
    };
    naslov("lblRbr", "Rbr", 0, 500);
    naslov("lblJMBG", "JMBG", 500, 13 * 180);
    naslov("lblNazivOsobe", "Prezime i ime", 2900, 3000);
    naslov("lblStaz", "Sta`", 5900, 720);
    naslov("lblZarada", "Zarada", 6700, 2200);
    naslov("lblDoprinos", "Doprinos", 8900, 2000);
    naslov("lblZaradaBolovanje", "Naknada", 10900, 2200);
    naslov("lblDoprinosBolovanje", "Doprinos na naknadu", 13100, 2000);

    Sekcija& d = r.dodajSekciju(s("Detail"), Oblast::Detalji, 350);
    d.polje(s("fldRedBr"), s("Red_Br"), 0, 60, 450, 220, fontM4K(8)).format = s("0");
    kutijeReda(r, d, s("txtJMBG"), 13, 500 + 13 * 180,
               [](const Kontekst& c) { return c.vrednost(s("JMBG")).toString().trimmed(); });
    d.polje(s("fldNaziv"), s("Fl_Naziv"), 2900, 60, 3000, 220, fontM4K(8));
    const auto staz = [](const char* polje) {
        return [polje](const Kontekst& c) -> QString {
            if (c.vrednost(s("Staz_Meseci")).toInt() <= 0 &&
                c.vrednost(s("Staz_Dani")).toInt() <= 0)
                return QString();
            return dveCifre(c.vrednost(QLatin1String(polje)));
        };
    };
    kutijeReda(r, d, s("txtStazMeseci"), 2, 5900 + 360, staz("Staz_Meseci"));
    kutijeReda(r, d, s("txtStazDani"), 2, 5900 + 720, staz("Staz_Dani"));
    const auto iznos = [](const char* polje, int cifara) {
        return [polje, cifara](const Kontekst& c) {
            return IznosM4(c.vrednost(QLatin1String(polje)), cifara)
                .remove(QLocale().decimalPoint());
        };
    };
    kutijeReda(r, d, s("txtZarada"), 12, 6700 + 12 * 180, iznos("Zarada", 10));
    kutijeReda(r, d, s("txtDoprinos"), 11, 8900 + 11 * 180, iznos("Doprinos", 9));
    kutijeReda(r, d, s("txtZaradaBolovanje"), 12, 10900 + 12 * 180, iznos("Zarada_Bolovanje", 10));
    kutijeReda(r, d, s("txtDoprinosBolovanje"), 11, 13100 + 11 * 180,
               iznos("Doprinos_Bolovanje", 9));
    d.linija(s("linRed"), 0, 340, kA4Visina - 956, 340);

    Sekcija& p = r.dodajSekciju(s("PageFooter"), Oblast::PodnozjeStrane, 900);
    p.tekst(s("lblPodnosilac"), 11000, 100, 3500, 240, s("Podnosilac prijave"), fontM4K(8))
        .poravnanje = Poravnanje::Centar;
    p.linija(s("linPotpis"), 11000, 600, 14500, 600);
    p.tekst(s("lblPotpis"), 11000, 620, 3500, 240, s("(potpis ovla{}enog lica)"), fontM4K(7))
        .poravnanje = Poravnanje::Centar;
    return r;
}

Izvestaj PripremiM4(const RecordSet& red, int godina, bool osnivaci, const QString& registarskiBroj,
                    const RecordSet& pravnoLice) {
    Izvestaj r = rptM4();
    const bool osnivac = red.value(s("Rad_Osnivac")).toBool();
    Postavi(r, "txtGodina", QString::number(godina));
    const QString jmbg = red.value(s("JMBG")).toString().trimmed();
    Postavi(r, "txtJMBG", jmbg);
    const QString prezime = UYu(red.value(s("Fl_Prezime")).toString());
    const QString ime = UYu(red.value(s("Fl_Ime")).toString());
    Postavi(r, "txtPrezime", prezime);
    Postavi(r, "txtIme", ime);
    const QString meseci = dveCifre(red.value(s("Staz_Meseci")));
    const QString dani = dveCifre(red.value(s("Staz_Dani")));
    Postavi(r, "txtStaz", meseci + s("  ") + dani);
    Postavi(r, "txtStazMeseci", meseci);
    Postavi(r, "txtStazDani", dani);
    Postavi(r, "txtZarada", IznosM4(red.value(s("Zarada")), 10));
    Postavi(r, "txtZaradaBolovanje", IznosM4(red.value(s("Zarada_Bolovanje")), 10));
    Postavi(r, "txtDoprinos", IznosM4(red.value(s("Doprinos")), 9));
    Postavi(r, "txtDoprinosBolovanje", IznosM4(red.value(s("Doprinos_Bolovanje")), 9));
    Postavi(r, "txtTipZaposlenog", osnivac ? kOsnivaci : kZaposleni);
    if (osnivaci) Postavi(r, "txtOznakaObrasca", s("Obrazac M-4/SP"));
    Postavi(r, "txtRegistarskiBroj", UYu(registarskiBroj));
    firma(r, pravnoLice);
    kutijeM4SDesna(r, s("txtRegistarskiBroj"), 10, registarskiBroj.trimmed());
    kutijeM4SDesna(r, s("txtJMBG"), 13, jmbg);
    // Names keep blanks, not zeros, where they are shorter than their boxes.
    kutijeM4SDesna(r, s("txtPrezime"), 25, prezime.trimmed(), false);
    kutijeM4SDesna(r, s("txtIme"), 25, ime.trimmed(), false);
    return r;
}

Izvestaj PripremiM4K(int godina, bool osnivaci, const QString& registarskiBroj,
                     const RecordSet& pravnoLice) {
    Izvestaj r = rptM4K();
    Postavi(r, "txtGodina", QString::number(godina));
    Postavi(r, "txtTipZaposlenih", osnivaci ? kOsnivaci : kZaposleni);
    Postavi(r, "txtRegistarskiBroj", UYu(registarskiBroj));
    if (osnivaci) Postavi(r, "txtOznakaObrasca", s("Obrazac M-4K/SP"));
    firma(r, pravnoLice);
    kutijeM4SDesna(r, s("txtRegistarskiBroj"), 10, registarskiBroj.trimmed());
    return r;
}

RecordSet RedoviM4K(RecordSet& redovi) {
    RecordSet rs = payroll::NoviRsM4();
    const int n = rs.FieldCount();
    const QVector<PoljeDefinicija> polja = rs.definicije();
    int broj = 0;
    if (redovi.IsOpen())
        for (redovi.MoveFirst(); !redovi.Eof(); redovi.MoveNext()) {
            QVector<QVariant> red(n);
            for (int i = 0; i < n; ++i) red[i] = redovi.value(polja[i].ime);
            rs.dodajRed(std::move(red));
            ++broj;
        }
    const int praznih = kRedovaStrane - broj % kRedovaStrane;
    for (int i = 1; i <= praznih; ++i) {
        QVector<QVariant> red(n);
        red[0] = broj + i;
        red[3] = -1;
        red[4] = -1;
        rs.dodajRed(std::move(red));
    }
    rs.zavrsiUcitavanje();
    return rs;
}

void registruj() {
    registrujIzvestaj({s("rptM4"), &rptM4, &primerM4});
    registrujIzvestaj({s("rptM4K"), &rptM4K, &primerM4K});
}

}  // namespace zorel::rptM4
