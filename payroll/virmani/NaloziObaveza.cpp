/*
 * Turns the rows of the payroll procedures into payments in two stages. The Lista functions drop
 * rows without an amount, number the rest and rename fields; the order functions then read those
 * renamed fields and append either print rows, through Virman and dodajVirman, or NalogZaPlacanje
 * rows for file and FX. Print orders start from a Dijalog read off the single shared F_Virman
 * form, the others from a payer and a date. Order functions only append, so the caller creates the
 * record set beforehand and closes its loading afterwards. UkupniObracuna and UkupniPerioda stand
 * apart and add up run totals.
 */
#include "payroll/virmani/NaloziObaveza.h"

#include "core/Modalno.h"
#include "core/Zaokruzi.h"
#include "core/modDatumi.h"
#include "core/modStandardneFunkcije.h"
#include "data/Tekst.h"
#include "data/Zaokruzi.h"
#include "data/modFont.h"
#include "finance/virmani/F_Virman.h"
#include "finance/virmani/NalogZaPlacanje.h"
#include "masterdata/partneri/clsPravnaLica_BUS.h"
#include "payroll/obracuni/clsObracunPlata_DAL.h"

#include <QCheckBox>
#include <QLineEdit>
#include <algorithm>

namespace zorel::NaloziObaveza {
namespace {

using namespace modStandardneFunkcije;

QString tekstObaveze(const RecordSet& rs, const char* polje) {
    return DajTekstPolja(rs.value(QLatin1String(polje)));
}
double brojObaveze(const RecordSet& rs, const char* polje) {
    return DajBrojPolja(rs.value(QLatin1String(polje)));
}
PoljeDefinicija tx(const char* ime, int sirina) {
    return {QLatin1String(ime), AdoTip::adVarWChar, sirina};
}
PoljeDefinicija ceoPolje(const char* ime) { return {QLatin1String(ime), AdoTip::adInteger, 4}; }
PoljeDefinicija br(const char* ime) { return {QLatin1String(ime), AdoTip::adDouble, 8}; }

// Guards the loops below: a record set that is closed or has no rows is treated as nothing to do,
// before any MoveFirst.
bool ima(const RecordSet& rs) { return rs.IsOpen() && rs.RecordCount() > 0; }

// The print row of rptVirman (the columns of clsVirman::Formiraj_Rs_Za_Virman).
struct Virman {
    QString duznik, svrha, primalac, mesto, sifra, valuta;
    double iznos = 0;
    QString racunDuznika, modelDuznika, pozivDuznika, racunPrimaoca, modelPrimaoca, pozivPrimaoca,
        datumValute;
    bool hitno = false;
};
// Values go in by position, so this sequence must stay the same as the columns of
// Formiraj_Rs_Za_Virman. Nearly all of them are strings, and swapping two would compile and print
// in the wrong box.
void dodajVirman(RecordSet& rs, const Virman& v) {
    rs.dodajRed({v.duznik, v.svrha, v.primalac, v.mesto, v.sifra, v.valuta, v.iznos, v.racunDuznika,
                 v.modelDuznika, v.pozivDuznika, v.racunPrimaoca, v.modelPrimaoca, v.pozivPrimaoca,
                 v.datumValute, v.hitno});
}
// The dialog's shared boxes of every order.
Virman izDijaloga(const Dijalog& g) {
    Virman v;
    v.mesto = modFont::WinUYu(g.mesto);
    v.valuta = g.valuta;
    v.racunDuznika = g.racunDuznika;
    v.modelDuznika = g.modelDuznika;
    v.pozivDuznika = g.pozivDuznika;
    v.datumValute = g.datumValute;
    v.hitno = g.hitno;
    return v;
}

// A file or FX row of the payer, valued today, urgent ("RTGS").
NalogZaPlacanje pocetakNaloga(const NaloziPlata::Platilac& p, const QDate& danas) {
    NalogZaPlacanje n;
    n.Datum_Valute = NaloziPlata::DatumValute(danas);
    n.Hitnost = s("RTGS");
    n.Duznik_Naziv = p.naziv;
    n.Duznik_Mesto = p.mesto;
    n.Duznik_Racun = p.racun;
    n.Banka_Naziv = p.banka;
    return n;
}

// Two spaces separate month and year. Both OpisRate and NaloziGrupa use it, so the purpose text of
// single and group instalments ends alike.
QString mesecIGodina(const QDate& m) {
    return modDatumi::NazivMeseca(m.month()) + s("  ") + QString::number(m.year());
}

}  // namespace

bool PrikaziDijalog(Dijalog& g, const QStringList& polja, bool prikazi) {
    F_Virman& f = F_Virman::instanca();
    // Pairs each text box with its field. Note that mesto travels through the box named
    // txtDatumPrijema. The urgency check box is not in the table: it is read back from the form
    // but not set from g.
    const std::pair<const char*, QString*> kutije[] = {{"txtDuznik", &g.duznik},
                                                       {"txtSvrhaPlacanja", &g.svrha},
                                                       {"txtPrimalac", &g.primalac},
                                                       {"txtDatumPrijema", &g.mesto},
                                                       {"txtSifraPlacanja", &g.sifra},
                                                       {"txtValuta", &g.valuta},
                                                       {"txtIznos", &g.iznos},
                                                       {"txtRacunDuznika", &g.racunDuznika},
                                                       {"txtBrojModelaDuznika", &g.modelDuznika},
                                                       {"txtPozivNaBrojDuznika", &g.pozivDuznika},
                                                       {"txtRacunPrimaoca", &g.racunPrimaoca},
                                                       {"txtBrojModelaPrimaoca", &g.modelPrimaoca},
                                                       {"txtPozivNaBrojPrimaoca", &g.pozivPrimaoca},
                                                       {"txtDatumValute", &g.datumValute}};
    // Boxes outside polja are not touched and keep their earlier text, because the form is one
    // shared instance; that text then reaches g when the form is read. A name without a matching
    // QLineEdit is passed over.
    for (const auto& [ime, vrednost] : kutije)
        if (polja.contains(QLatin1String(ime)))
            if (auto* box = f.findChild<QLineEdit*>(QLatin1String(ime))) box->setText(*vrednost);
    if (!prikazi) {
        g = ProcitajDijalog();
        return true;
    }
    // The flag survives from the previous showing of the shared form, so it must be cleared here;
    // otherwise closing the dialog without choosing could still return true from an earlier
    // "Odaberi".
    f.lngPlIdPrimaoca = 0;
    f.blnOdabrano = false;
    Modalno::PrikaziModalno(&f);
    // The boxes are read even when the dialog was not confirmed, so g changes in either case and
    // callers must go by the returned value.
    g = ProcitajDijalog();
    return f.blnOdabrano;
}

// txtDatumPrijema and txtDatumValute are absent, so with this list the place and the value date
// remain as the form has them. The debtor's model and reference are present, and DijalogFirme
// leaves both empty, which clears their boxes.
const QStringList& SvaPolja() {
    static const QStringList p{s("txtDuznik"),
                               s("txtSvrhaPlacanja"),
                               s("txtPrimalac"),
                               s("txtIznos"),
                               s("txtRacunPrimaoca"),
                               s("txtSifraPlacanja"),
                               s("txtBrojModelaPrimaoca"),
                               s("txtPozivNaBrojPrimaoca"),
                               s("txtValuta"),
                               s("txtRacunDuznika"),
                               s("txtBrojModelaDuznika"),
                               s("txtPozivNaBrojDuznika")};
    return p;
}

Dijalog DijalogFirme(const QString& firma, const QString& racun, const QString& svrha) {
    Dijalog d;
    d.duznik = firma;
    d.svrha = svrha.isEmpty() ? kAutomatski : svrha;
    // The marker tells the user that a box is filled per line. It is only text:
    // NaloziSamodoprinosa, for instance, takes payee, account, code and amount from the list and
    // ignores these boxes, but it does print the purpose from the dialog.
    d.primalac = d.iznos = d.racunPrimaoca = d.sifra = d.modelPrimaoca = d.pozivPrimaoca =
        kAutomatski;
    d.valuta = s("rsd");
    d.racunDuznika = racun;
    return d;
}

Dijalog ProcitajDijalog() {
    const F_Virman& f = F_Virman::instanca();
    // The values fill Dijalog by position and must follow the order in which its fields are
    // declared, with hitno last.
    return {f.txtDuznik->text(),
            f.txtSvrhaPlacanja->text(),
            f.txtPrimalac->text(),
            f.txtDatumPrijema->text(),
            f.txtSifraPlacanja->text(),
            f.txtValuta->text(),
            f.txtIznos->text(),
            f.txtRacunDuznika->text(),
            f.txtBrojModelaDuznika->text(),
            f.txtPozivNaBrojDuznika->text(),
            f.txtRacunPrimaoca->text(),
            f.txtBrojModelaPrimaoca->text(),
            f.txtPozivNaBrojPrimaoca->text(),
            f.txtDatumValute->text(),
            f.chkHitno->isChecked()};
}

// ---- Contributions and taxes

RecordSet ListaDoprinosa(const RecordSet& ulaz) {
    RecordSet rs = RecordSet::napravi({ceoPolje("RedBr"), tx("Doprinos", 170), br("Procenat"),
                                       tx("Racun", 70), br("Iznos"), tx("V_Sifra_Placanja", 15),
                                       tx("V_Broj_Modela", 15), tx("V_Poziv_Na_Broj", 150)});
    RecordSet r = ulaz;
    int n = 0;
    if (ima(r))
        for (r.MoveFirst(); !r.Eof(); r.MoveNext()) {
            // Rounding comes before the test, so the amount listed is the one that was judged:
            // 0.003 becomes 0.00 and is dropped, while 0.012 becomes 0.01 and stays. Comparing
            // with half a cent avoids testing a double for equality with zero, and negative
            // amounts drop out too.
            const double iznos = ZaokruziNaParno(brojObaveze(r, "Iznos"), 2);
            if (iznos < 0.005) continue;
            // The number grows only for rows that are kept, so RedBr has no gaps. The values must
            // follow the column order given to napravi.
            rs.dodajRed({++n, tekstObaveze(r, "Doprinos"), brojObaveze(r, "Procenat"),
                         tekstObaveze(r, "Racun"), iznos, tekstObaveze(r, "V_Sifra_Placanja"),
                         tekstObaveze(r, "V_Broj_Modela"), tekstObaveze(r, "V_Poziv_Na_Broj")});
        }
    rs.zavrsiUcitavanje();
    return rs;
}

namespace {

// A run's element sums and net amounts; a failed read counts 0.
struct Sume {
    clsObracunPlata_DAL dal;
    int op;
    double operator()(const char* element) {
        // A negative result is raised to 0, so it cannot lower the sums it is added to.
        return std::max(0.0, dal.SumirajStavku(op, QLatin1String(element)));
    }
    double neto(bool gotovina) { return std::max(0.0, dal.NetoZaIsplatuRadnicima(op, gotovina)); }
};

Ukupni obracuna(int opId, double procenat) {
    Sume z{clsObracunPlata_DAL(), opId};
    Ukupni u;
    u.bruto = z("UKUPNA_BRUTO_ZARADA");
    u.komore = procenat * u.bruto / 100;
    u.poslodavac = z("POSLODAVAC_PIO") + z("POSLODAVAC_ZDRAVSTVO") + z("POSLODAVAC_NEZAPOSLENI");
    u.radnik = z("RADNIK_PIO") + z("RADNIK_ZDRAVSTVO") + z("RADNIK_NEZAPOSLENI");
    u.porez = z("RADNIK_POREZ");
    u.gotovina = z.neto(true);
    u.racun = z.neto(false);
    return u;
}

}  // namespace

Ukupni UkupniObracuna(int opId, double procenat) {
    Ukupni u = obracuna(opId, procenat);
    // The gross itself is not an addend. The net paid out, the tax and the employee's
    // contributions are added separately, and the employer's contributions and the chambers come
    // on top.
    u.ukupno = u.racun + u.gotovina + u.porez + u.radnik + u.poslodavac + u.komore;
    return u;
}

Ukupni UkupniPerioda(const QDate& od, const QDate& doDana, double procenat) {
    Ukupni u;
    // Reads the list of runs and filters it here by month. With no runs at all, every total stays
    // 0.
    RecordSet rs = clsObracunPlata_DAL().Izlistaj();
    if (!ima(rs)) return u;
    for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext()) {
        const QDate m = DajDatumPolja(rs.value(s("Op_Mesec"))).date();
        // Both ends of the period count. The date stored with the run is compared as a whole, so a
        // run dated the 1st is left out when od is the 2nd of that month. Runs without a valid
        // date are skipped.
        if (!m.isValid() || m < od || m > doDana) continue;
        const int op = rs.value(s("Op_Id")).toInt();
        const Ukupni j = obracuna(op, procenat);
        u.bruto += j.bruto;
        u.komore += j.komore;
        u.poslodavac += j.poslodavac;
        u.radnik += j.radnik;
        u.porez += j.porez;
        u.gotovina += j.gotovina;
        u.racun += j.racun;
        // Ukupno is summed from elements of its own, not from the parts above, so it need not
        // equal their sum. Gross 100000 and employer's costs 16000 add 116000 for the run.
        Sume z{clsObracunPlata_DAL(), op};
        u.ukupno += z("UKUPNA_BRUTO_ZARADA") + z("POSLODAVAC_IZDACI");
    }
    return u;
}

int NaloziDoprinosa(RecordSet& virmani, const RecordSet& ulaz, const QString& firma,
                    const Dijalog& g, bool celiDinari) {
    RecordSet r = ulaz;
    if (!ima(r)) return 0;
    int n = 0;
    // One Virman serves all lines: what is set before the loop is shared, and every field that
    // varies must be assigned again in each pass, or the previous line's value would be printed.
    Virman v = izDijaloga(g);
    v.duznik = modFont::WinUYu(firma);
    for (r.MoveFirst(); !r.Eof(); r.MoveNext()) {
        v.svrha = v.primalac = tekstObaveze(r, "Doprinos");
        v.sifra = tekstObaveze(r, "V_Sifra_Placanja");
        // With celiDinari an amount of 1234.56 is printed as 1235, otherwise as 1234.56. Only this
        // print row is rounded so; the list keeps its amount, and DodajNalogeDoprinosa passes it
        // on as it stands.
        v.iznos = ZaokruziNaParno(brojObaveze(r, "Iznos"), celiDinari ? 0 : 2);
        v.racunPrimaoca = tekstObaveze(r, "Racun");
        v.modelPrimaoca = tekstObaveze(r, "V_Broj_Modela");
        v.pozivPrimaoca = tekstObaveze(r, "V_Poziv_Na_Broj").trimmed();
        dodajVirman(virmani, v);
        ++n;
    }
    return n;
}

void DodajNalogeDoprinosa(RecordSet& nalozi, const RecordSet& ulaz, const NaloziPlata::Platilac& p,
                          const QString& mesto, const QDate& danas) {
    RecordSet r = ulaz;
    if (!ima(r)) return;
    // The "RTGS" mark, the payer and the value date come from here and are the same for every
    // line.
    NalogZaPlacanje n = pocetakNaloga(p, danas);
    n.Banka_Druga_Naziv = s("Poreska uprava");
    n.Poverilac_Mesto = mesto;
    for (r.MoveFirst(); !r.Eof(); r.MoveNext()) {
        n.Poverilac_Naziv = n.Opis = tekstObaveze(r, "Doprinos");
        n.Poverilac_Racun = tekstObaveze(r, "Racun");
        n.Poverilac_Poziv_Na_Broj = tekstObaveze(r, "V_Poziv_Na_Broj");
        n.Poverilac_Model = tekstObaveze(r, "V_Broj_Modela");
        n.Iznos = brojObaveze(r, "Iznos");
        n.Sifra_Placanja = tekstObaveze(r, "V_Sifra_Placanja");
        NaloziZaPlacanje::Dodaj(nalozi, n);
    }
}

// ---- Local self-contributions

RecordSet ListaSamodoprinosa(const RecordSet& ulaz, const Firma& firma) {
    RecordSet rs =
        RecordSet::napravi({ceoPolje("RedBr"), tx("Opstina", 70), tx("Mesna_Zajednica", 70),
                            br("Procenat"), tx("Racun", 30), br("Iznos"), tx("V_Sifra_Placanja", 5),
                            tx("V_Broj_Modela", 5), tx("V_Poziv_Na_Broj", 50)});
    RecordSet r = ulaz;
    int n = 0;
    if (ima(r)) {
        clsPravnaLica_BUS pl;
        for (r.MoveFirst(); !r.Eof(); r.MoveNext()) {
            if (brojObaveze(r, "Iznos") <= 0) continue;
            const QString sufiks = tekstObaveze(r, "Poziv_Na_Broj_Sufiks").trimmed();
            const QString sifra = tekstObaveze(r, "Ops_Sifra").trimmed();
            // A blank suffix keeps the reference delivered with the row. Otherwise four parts are
            // joined without separators: the number from DajVelikiBrojModela, the municipality
            // code, the firm's pib and the suffix. With code "013", pib "100000001" and suffix
            // "01", the text "01310000000101" follows that number. Code and suffix are trimmed
            // first, because a space would end up inside the reference.
            const QString poziv = sufiks.isEmpty()
                                      ? tekstObaveze(r, "V_Poziv_Na_Broj")
                                      : pl.DajVelikiBrojModela(firma.plId, sifra, sufiks) + sifra +
                                            firma.pib + sufiks;
            rs.dodajRed({++n, tekstObaveze(r, "Ops_NAZIV"), tekstObaveze(r, "Mesna_Zajednica"),
                         brojObaveze(r, "Procenat"), tekstObaveze(r, "Racun"),
                         brojObaveze(r, "Iznos"), tekstObaveze(r, "V_Sifra_Placanja"),
                         tekstObaveze(r, "V_Broj_Modela"), poziv});
        }
    }
    rs.zavrsiUcitavanje();
    return rs;
}

// Expects a row of ListaSamodoprinosa, positioned on the line in question. A community made of
// spaces counts as missing; a real one is returned untrimmed.
QString PrimalacSamodoprinosa(const RecordSet& r) {
    const QString mz = tekstObaveze(r, "Mesna_Zajednica");
    return mz.trimmed().isEmpty() ? tekstObaveze(r, "Opstina") : mz;
}

int NaloziSamodoprinosa(RecordSet& virmani, const RecordSet& ulaz, const Dijalog& g) {
    RecordSet r = ulaz;
    if (!ima(r)) return 0;
    int n = 0;
    Virman v = izDijaloga(g);
    // Payer and purpose come from the dialog, so the user's edits there apply to all orders.
    // Payee, code, amount, account, model and reference come from each line, whatever was typed in
    // those boxes.
    v.duznik = modFont::WinUYu(g.duznik);
    v.svrha = modFont::WinUYu(g.svrha);
    for (r.MoveFirst(); !r.Eof(); r.MoveNext()) {
        v.primalac = modFont::WinUYu(PrimalacSamodoprinosa(r));
        v.sifra = tekstObaveze(r, "V_Sifra_Placanja");
        v.iznos = brojObaveze(r, "Iznos");
        v.racunPrimaoca = tekstObaveze(r, "Racun");
        v.modelPrimaoca = tekstObaveze(r, "V_Broj_Modela").trimmed();
        v.pozivPrimaoca = tekstObaveze(r, "V_Poziv_Na_Broj").trimmed();
        dodajVirman(virmani, v);
        ++n;
    }
    return n;
}

void DodajNalogeSamodoprinosa(RecordSet& nalozi, const RecordSet& ulaz,
                              const NaloziPlata::Platilac& p, const QDate& danas) {
    RecordSet r = ulaz;
    if (!ima(r)) return;
    NalogZaPlacanje n = pocetakNaloga(p, danas);
    n.Banka_Druga_Naziv = s("Poreska uprava");
    n.Poverilac_Model = s("97");
    n.Opis = s("Mesni samodoprinos");
    n.Sifra_Placanja = s("253");
    for (r.MoveFirst(); !r.Eof(); r.MoveNext()) {
        // The same choice as in PrimalacSamodoprinosa, made again because the kind of payee is
        // needed as well: it selects the prefix of the name. Community "Centar" gives the name
        // "Mesna zajednica Centar" and the place "Centar"; without a community the municipality is
        // used for both.
        const QString mz = tekstObaveze(r, "Mesna_Zajednica");
        const bool zajednica = !mz.trimmed().isEmpty();
        n.Poverilac_Mesto = zajednica ? mz : tekstObaveze(r, "Opstina");
        n.Poverilac_Naziv = (zajednica ? s("Mesna zajednica ") : s("Opstina ")) + n.Poverilac_Mesto;
        n.Poverilac_Racun = tekstObaveze(r, "Racun");
        n.Poverilac_Poziv_Na_Broj = tekstObaveze(r, "V_Poziv_Na_Broj");
        n.Iznos = brojObaveze(r, "Iznos");
        NaloziZaPlacanje::Dodaj(nalozi, n);
    }
}

// ---- Loan instalments

RecordSet ListaRata(const RecordSet& ulaz) {
    RecordSet rs = RecordSet::napravi({ceoPolje("RedBr"), tx("Radnik", 70), tx("JMBG", 15),
                                       tx("Kreditor", 100), tx("Racun", 100), tx("Partija", 30),
                                       br("Neizmiren_Dug"), br("Uplata"), ceoPolje("Tr_Id"),
                                       ceoPolje("Gkr_Id"), tx("Racun_Radnika", 100)});
    RecordSet r = ulaz;
    int n = 0;
    if (ima(r))
        for (r.MoveFirst(); !r.Eof(); r.MoveNext()) {
            if (brojObaveze(r, "Urk_Iznos") <= 0) continue;
            rs.dodajRed({++n, tekstObaveze(r, "radnik"), tekstObaveze(r, "JMBG"),
                         tekstObaveze(r, "Kreditor"), tekstObaveze(r, "Racun"),
                         tekstObaveze(r, "Kr_Partija"), brojObaveze(r, "Kr_Preostali_Dug"),
                         ZaokruziNaParno(brojObaveze(r, "Urk_Iznos"), 2),
                         r.value(s("Tr_Id")).toInt(), r.value(s("Gkr_Id")).toInt(),
                         tekstObaveze(r, "Tr_Broj_Radnika").trimmed()});
        }
    rs.zavrsiUcitavanje();
    return rs;
}

QString OpisRate(const QDate& mesec) { return s("Uplata rate kredita za ") + mesecIGodina(mesec); }

Kodovi KodoviGrupe(const RecordSet& kreditor, const RecordSet& grupa, const QString& partija) {
    // Each of the three values is chosen separately, so a group may supply its own reference and
    // still take the code from the creditor. Trimming makes a field of spaces count as empty:
    // group " " and creditor "289" give "289", and both blank give the fallback.
    const auto izbor = [&](const char* polje, const QString& inace) {
        const QString g = tekstObaveze(grupa, polje).trimmed();
        if (!g.isEmpty()) return g;
        const QString k = tekstObaveze(kreditor, polje).trimmed();
        return k.isEmpty() ? inace : k;
    };
    // The model has no default and may come out empty, whereas the code always ends up with a
    // value.
    return {izbor("V_Sifra_Placanja", s("241")), izbor("V_Broj_Modela", QString()),
            izbor("V_Poziv_Na_Broj", partija.trimmed())};
}

// Here the payee's boxes are used as the dialog holds them, unlike in NaloziRata and NaloziGrupa,
// which take the account from the creditor's row. The argument racunDuznika replaces the debtor
// account that izDijaloga has just copied.
void NalogKreditora(RecordSet& virmani, const RecordSet& k, const QString& firma,
                    const QString& racunDuznika, const Dijalog& g) {
    Virman v = izDijaloga(g);
    v.duznik = modFont::WinUYu(firma);
    v.svrha = g.svrha;
    v.primalac = g.primalac;
    v.sifra = modFont::WinUYu(g.sifra);
    v.iznos = brojObaveze(k, "Uplata");
    v.racunDuznika = racunDuznika;
    v.racunPrimaoca = g.racunPrimaoca;
    v.modelPrimaoca = g.modelPrimaoca;
    v.pozivPrimaoca = g.pozivPrimaoca;
    dodajVirman(virmani, v);
}

int NaloziGrupa(RecordSet& virmani, const RecordSet& k, const RecordSet& ulaz,
                const std::function<RecordSet(int)>& rate, const QDate& mesec, const Dijalog& g) {
    RecordSet gr = ulaz;
    // There is no MoveFirst, so the position the caller left decides where the orders begin;
    // standing before the first or past the last row yields none.
    if (!ima(gr) || gr.Eof() || gr.BOF()) return 0;
    int n = 0;
    Virman v = izDijaloga(g);
    v.duznik = modFont::WinUYu(g.duznik);
    v.primalac = modFont::WinUYu(g.primalac);
    v.racunPrimaoca = tekstObaveze(k, "Tr_Broj");
    for (; !gr.Eof(); gr.MoveNext()) {
        // The callback is asked once per group. A group without instalments produces no order and
        // is not counted in the result.
        RecordSet r = rate(gr.value(s("Gkr_Id")).toInt());
        if (!ima(r)) continue;
        r.MoveFirst();
        // The first instalment's Partija serves as the last resort for the reference, which is why
        // r is moved to its first row beforehand. The amount, by contrast, is the group's own
        // Uplata, not a sum over the instalments.
        const Kodovi kod = KodoviGrupe(k, gr, tekstObaveze(r, "Partija"));
        v.svrha = s("Uplata rate kredita ") + modFont::WinUYu(tekstObaveze(gr, "Gkr_Naziv")) +
                  s(" za ") + mesecIGodina(mesec);
        v.iznos = brojObaveze(gr, "Uplata");
        v.sifra = kod.sifra;
        v.modelPrimaoca = kod.model;
        v.pozivPrimaoca = kod.poziv;
        dodajVirman(virmani, v);
        ++n;
    }
    return n;
}

int NaloziRata(RecordSet& virmani, const RecordSet& k, const RecordSet& ulaz, const QDate& mesec,
               const Dijalog& g) {
    RecordSet r = ulaz;
    if (!ima(r)) return 0;
    int n = 0;
    Virman v = izDijaloga(g);
    v.duznik = modFont::WinUYu(g.duznik);
    v.primalac = modFont::WinUYu(g.primalac);
    v.svrha = OpisRate(mesec);
    v.sifra = g.sifra;
    // Has to come after izDijaloga, because it overrides the debtor's model and reference taken
    // from the dialog. The payee's model is not set and prints empty.
    v.modelDuznika = s("99");
    v.pozivDuznika.clear();
    v.racunPrimaoca = tekstObaveze(k, "Tr_Broj");
    for (r.MoveFirst(); !r.Eof(); r.MoveNext()) {
        // Only amount and reference differ between these orders. Two instalments with the same
        // Partija still give two orders, since nothing is merged.
        v.iznos = brojObaveze(r, "Uplata");
        v.pozivPrimaoca = tekstObaveze(r, "Partija").trimmed();
        dodajVirman(virmani, v);
        ++n;
    }
    return n;
}

void DodajNalogeRata(RecordSet& nalozi, const RecordSet& k, const RecordSet& ulaz,
                     const NaloziPlata::Platilac& p, const QDate& mesec, const QDate& danas) {
    RecordSet r = ulaz;
    if (!ima(r)) return;
    NalogZaPlacanje n = pocetakNaloga(p, danas);
    // The payee is the same for all instalments and is read once from the creditor's current row.
    // The code is fixed at "241" here, without the choice between group and creditor that
    // KodoviGrupe makes for printed group orders.
    n.Poverilac_Naziv = tekstObaveze(k, "Kreditor");
    n.Poverilac_Mesto = tekstObaveze(k, "Mesto_Kreditora");
    n.Poverilac_Racun = tekstObaveze(k, "Tr_Broj");
    n.Banka_Druga_Naziv = tekstObaveze(k, "Banka");
    n.Opis = OpisRate(mesec);
    n.Sifra_Placanja = s("241");
    for (r.MoveFirst(); !r.Eof(); r.MoveNext()) {
        n.Poverilac_Poziv_Na_Broj = tekstObaveze(r, "Partija");
        n.Iznos = brojObaveze(r, "Uplata");
        NaloziZaPlacanje::Dodaj(nalozi, n);
    }
}

}  // namespace zorel::NaloziObaveza
