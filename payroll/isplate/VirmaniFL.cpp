// The payment orders of the register of payments to natural persons: the payouts and the tax
// and contributions of the current batch for the FX client, the e-banking file and on paper,
// and the batch's MUN-K report.
#include "core/Izbori.h"
#include "core/Sat.h"
#include "core/Zaokruzi.h"
#include "core/firme/clsKomitent.h"
#include "core/modOpsti.h"
#include "core/modStandardneFunkcije.h"
#include "data/Sesija.h"
#include "data/Tekst.h"
#include "data/modFont.h"
#include "finance/virmani/F_Virman.h"
#include "finance/virmani/Pre_Fx_Virmani.h"
#include "finance/virmani/clsVirman.h"
#include "finance/virmani/rptVirman.h"
#include "masterdata/kontakti/F_Tekuci_Racun_Izbor.h"
#include "masterdata/kontakti/clsTekuciRacun.h"
#include "masterdata/mesta/clsOpstine.h"
#include "masterdata/partneri/clsPravnaLica_BUS.h"
#include "payroll/clsStampa.h"
#include "payroll/isplate/F_Isplate_Fizickim_Licima_List.h"
#include "payroll/isplate/NaloziIsplataFL.h"
#include "ui/report/OkvirStampe.h"
#include "ui/report/modStampa.h"

#include <QHash>

namespace zorel {
namespace {

using namespace modStandardneFunkcije;

const QString kNaslovVirmaniFL = s("Virmani");

// A column the set does not have gives an empty text instead of an error, so a mistyped or renamed
// field shows up only as a blank in the order.
QString tekstFL(const RecordSet& rs, const char* polje) {
    const int i = rs.indeksPolja(QLatin1String(polje));
    return i < 0 ? QString() : DajTekstPolja(rs.value(i));
}

// As with tekstFL, a missing column is not reported: it reads as 0, which for an amount means an
// order of 0.
double brojFL(const RecordSet& rs, const char* polje) {
    const int i = rs.indeksPolja(QLatin1String(polje));
    return i < 0 ? 0 : DajBrojPolja(rs.value(i));
}

// Two steps, as the text goes from Unicode to the Win coding and from there to the Yu one. It is
// used for messages and printed orders; the sets for the FX client and the e-banking file keep the
// text as read.
QString uYuFL(const QString& t) { return modFont::WinUYu(modFont::UnicodeUWin(t)); }

// The e-banking order set: 20 fields, or 17 without the payer's name, place and account.
RecordSet skupNalogaFL(bool fx) {
    // The order of these calls is the order of the columns, and dodajNalogFL fills them by
    // position. A field added, moved or dropped here needs the same change there, for both values
    // of `fx`.
    QVector<PoljeDefinicija> p;
    const auto t = [&](const char* ime, int sirina) {
        p.push_back({QLatin1String(ime), AdoTip::adVarWChar, sirina});
    };
    t("Datum_Valute", 30);
    t("Hitnost", 10);
    if (fx) {
        t("Duznik_Naziv", 150);
        t("Duznik_Mesto", 70);
        t("Duznik_Racun", 50);
    }
    t("Banka_ID", 30);
    t("Banka_Naziv", 150);
    t("Duznik_Model", 5);
    t("Duznik_Poziv_Na_Broj", 50);
    t("Poverilac_Naziv", 150);
    t("Poverilac_Mesto", 70);
    t("Poverilac_Racun", 50);
    t("Banka_Druga_ID", 30);
    t("Banka_Druga_Naziv", 150);
    t("Poverilac_Model", 5);
    t("Poverilac_Poziv_Na_Broj", 50);
    p.push_back({s("Iznos"), AdoTip::adDouble, 8});
    t("Valuta", 10);
    t("Opis", 300);
    t("Sifra_Placanja", 5);
    return RecordSet::napravi(p);
}

// Callers set the first three members by position (name, place, account) and the rest by name, so
// those three must stay first and in this order.
struct PoverilacFL {
    QString naziv, mesto, racun, model, poziv, opis, sifra;
    double iznos = 0;
};

// Adds one order to a set made by skupNalogaFL. `fx` must be the value the set was made with, or
// each value after the second lands in the wrong column.
void dodajNalogFL(RecordSet& rs, bool fx, const QString& duznik, const QString& mesto,
                  const QString& racun, const QString& banka, const PoverilacFL& n) {
    QVector<QVariant> r{NaloziIsplataFL::DatumValute(Sat::danas()), s("RTGS")};
    if (fx) r << duznik << mesto << racun;
    // The empty values hold the places of columns that are not filled: Banka_ID, the payer's model
    // and reference, the creditor's bank and the currency. The count comes to 20 with the payer's
    // three fields and 17 without.
    r << QString() << (fx ? banka : QString()) << QString() << QString() << n.naziv << n.mesto
      << n.racun << QString() << QString() << n.model << n.poziv << n.iznos << QVariant() << n.opis
      << n.sifra;
    rs.dodajRed(std::move(r));
}

// Closes what the caller's set held and puts an empty one with the order columns in its place, so
// the caller gets the columns even when no order follows.
void noviSkupFL(RecordSet& rs, bool fx) {
    if (rs.IsOpen()) rs.Close();
    rs = skupNalogaFL(fx);
}

// The firm's legal person (its first row); none: a closed set.
RecordSet pravnoLiceFL() {
    RecordSet pl = modStampa::PravnoLiceFirme();
    if (pl.IsOpen() && pl.RecordCount() > 0) pl.MoveFirst();
    return pl;
}

struct OpstinaFL {
    QString naziv, sifra;
};
// An id without a row, such as the 0 used when the firm has no legal person, gives an empty name
// and code.
OpstinaFL opstinaFL(int opsId) {
    clsOpstine o;
    o.Vidi(opsId);
    if (!o.rsJedno.IsOpen() || o.rsJedno.RecordCount() == 0) return {};
    o.rsJedno.MoveFirst();
    return {tekstFL(o.rsJedno, "Ops_NAZIV"), tekstFL(o.rsJedno, "Ops_Sifra")};
}

}  // namespace

// The payer of the FX orders. Name and place stay empty when the firm has no legal person. The
// account starts as the firm's first one marked for salaries, and the one picked in the chooser
// then replaces it.
F_Isplate_Fizickim_Licima_List::PlatilacFL F_Isplate_Fizickim_Licima_List::platilacFx() {
    PlatilacFL p;
    const RecordSet pl = pravnoLiceFL();
    if (pl.IsOpen() && pl.RecordCount() > 0) {
        p.naziv = tekstFL(pl, "Pl_Naziv");
        p.mesto = tekstFL(pl, "MES_NAZIV");
    }
    clsTekuciRacun tr;
    tr.Izlistaj(F_Virman::PlIdFirme(), 0);
    RecordSet& zaPlatu = tr.rsLista;
    if (zaPlatu.IsOpen()) {
        // The filter narrows the list held by `tr`, so the count below is of the marked accounts
        // alone.
        zaPlatu.setFilter(s("Tr_Za_Platu = 1"));
        if (zaPlatu.RecordCount() > 0) {
            zaPlatu.MoveFirst();
            p.racun = tekstFL(zaPlatu, "Tr_Broj");
            p.banka = tekstFL(zaPlatu, "Banka");
        }
    }
    const F_Tekuci_Racun_Izbor::Rezultat izabran =
        F_Tekuci_Racun_Izbor::Izaberi({.Pl_Id = F_Virman::PlIdFirme()});
    // Leaving the chooser without an account keeps the marked one found above. Number and bank are
    // replaced together, so the bank's name belongs to the account shown.
    if (!izabran.Tr_Broj.isEmpty()) {
        p.racun = izabran.Tr_Broj;
        p.banka = izabran.Banka;
    }
    return p;
}

// One order per item to the person's account: the single one, or the first of several marked
// for salaries; a sub-account is paid to its bank's first account, the person's as reference.
void F_Isplate_Fizickim_Licima_List::isplate(RecordSet& rs, bool fx, const PlatilacFL& p) {
    noviSkupFL(rs, fx);
    clsIsplateFizickimLicima stavke;
    stavke.Izlistaj(tekuciId());
    RecordSet& l = stavke.rsLista;
    // The name of the payment type is the description of each payout in the batch.
    const QString opis = DajTekstPolja(vrednost(s("Vifl_NAZIV")));
    if (l.IsOpen() && l.RecordCount() > 0)
        for (l.MoveFirst(); !l.Eof(); l.MoveNext()) {
            clsTekuciRacun tr;
            // The first argument asks for the accounts of a legal person, the second for those of
            // a natural one; the other is left 0.
            tr.Izlistaj(0, int(brojFL(l, "Fl_Id")));
            RecordSet& racuni = tr.rsLista;
            // The mark is looked at only when there is a choice: a single unmarked account is used
            // as it is. With several accounts and none marked, the filter leaves no row and the
            // person is reported below as having no account.
            if (racuni.IsOpen() && racuni.RecordCount() > 1) racuni.setFilter(s("Tr_Za_Platu = 1"));
            if (racuni.IsOpen() && racuni.RecordCount() > 0) racuni.MoveFirst();
            if (!racuni.IsOpen() || racuni.Eof()) {
                // The name is converted and the fixed words are not, as they are already written
                // in the coding of the message. The other payments of the batch still get their
                // orders.
                modOpsti::PrikaziPoruku(4, 4, s("FX virmani"),
                                        uYuFL(tekstFL(l, "Fl_Naziv")) + s(" nema teku}i ra~un!!!"));
                continue;
            }
            PoverilacFL n{tekstFL(l, "Fl_Naziv"), tekstFL(l, "MES_NAZIV"),
                          tekstFL(racuni, "Tr_Broj")};
            if (DajLogickoPolja(racuni.value(s("Tr_PodRacun")))) {
                clsTekuciRacun banka;
                banka.Izlistaj(int(brojFL(racuni, "Bank_Id")), 0);
                // The person's number has to move to the reference before `racun` is cleared for
                // the bank's own. With person's account A and bank account B, the order goes to B
                // with reference A.
                n.poziv = n.racun;
                n.racun.clear();
                if (banka.rsLista.IsOpen() && banka.rsLista.RecordCount() > 0) {
                    banka.rsLista.MoveFirst();
                    n.racun = tekstFL(banka.rsLista, "Tr_Broj");
                }
            }
            n.iznos = brojFL(l, "Ifl_Iznos");
            n.opis = opis;
            // The query of the printed payouts in ProcedureMUNK.cpp sets the same code, so the two
            // have to be changed together.
            n.sifra = s("249");
            dodajNalogFL(rs, fx, p.naziv, p.mesto, p.racun, p.banka, n);
        }
    rs.zavrsiUcitavanje();
}

// The five kinds of NaloziIsplataFL to the tax authority's accounts of their templates; a kind
// without a template (or its account) is told once and gets no order.
void F_Isplate_Fizickim_Licima_List::doprinosi(RecordSet& rs, bool fx, const PlatilacFL& p) {
    noviSkupFL(rs, fx);
    const int zifl = tekuciId();
    const int vifl = int(DajBrojPolja(vrednost(s("Vifl_Id"))));
    // Filled by position from the current row of the register, in the same order as in
    // nalogePorezaMUNK.
    const NaloziIsplataFL::Stope st{DajBrojPolja(vrednost(s("Vifl_Doprinos"))),
                                    DajBrojPolja(vrednost(s("Vifl_Doprinos_Zdravstvo"))),
                                    DajBrojPolja(vrednost(s("Vifl_Porez"))),
                                    DajBrojPolja(vrednost(s("Vifl_Procenat_Normiranja"))),
                                    DajBrojPolja(vrednost(s("Vifl_Bruto_Koeficijent")))};
    const RecordSet pl = pravnoLiceFL();
    // Without a legal person both ids below are 0: the control number is then asked for id 0 and
    // the payer's municipality is 0.
    const bool imaPl = pl.IsOpen() && pl.RecordCount() > 0;
    const int plId = imaPl ? int(brojFL(pl, "Pl_Id")) : 0;
    const int opsPlatioca = imaPl ? int(brojFL(pl, "Ops_Id")) : 0;
    // The same three sources as in nalogePorezaMUNK, here read through the classes. NaloziPoreza
    // works out the orders for both, so the rules for the amounts are shared and only the reading
    // differs.
    NaloziIsplataFL::Izvori iz;
    iz.iznosi = [zifl](int ops, int zap) {
        clsIsplateFizickimLicima l;
        l.Izlistaj_MUN_K_Po_Obracunu(zifl, ops, zap);
        std::vector<double> v;
        if (l.rsLista.IsOpen() && l.rsLista.RecordCount() > 0)
            for (l.rsLista.MoveFirst(); !l.rsLista.Eof(); l.rsLista.MoveNext())
                v.push_back(brojFL(l.rsLista, "Ifl_Iznos"));
        return v;
    };
    iz.oporezivo = [zifl](int zap) {
        return clsIsplateFizickimLicima().DajOporeziviIznosPoObracunu(zifl, zap);
    };
    iz.opstine = [zifl](int zap) {
        clsOpstine o;
        o.IzlistajZaMUNKPoObracunu(zifl, zap);
        std::vector<int> v;
        if (o.rsLista.IsOpen() && o.rsLista.RecordCount() > 0)
            for (o.rsLista.MoveFirst(); !o.rsLista.Eof(); o.rsLista.MoveNext())
                v.push_back(int(brojFL(o.rsLista, "Ops_Id")));
        return v;
    };
    // What is kept of a template while the orders are built. An empty `racun` means that no
    // template, or none with an account, was found.
    struct Sablon {
        QString racun, model;
        bool rekao = false;
    };
    QHash<QString, Sablon> sabloni;
    clsPravnaLica_BUS pravnaLica;
    for (const NaloziIsplataFL::NalogPoreza& n :
         NaloziIsplataFL::NaloziPoreza(st, opsPlatioca, iz)) {
        // Each template is looked up once per call, however many municipalities use it; one that
        // is not found is kept too, with an empty account, and not searched for again.
        if (!sabloni.contains(n.sablon)) {
            clsVirman v;
            v.NadjiVirmanZaVOIIsplatu(n.sablon, vifl);
            Sablon sb;
            if (v.rsJedno.IsOpen() && v.rsJedno.RecordCount() > 0) {
                sb.racun = tekstFL(v.rsJedno, "Tr_Broj").trimmed();
                sb.model = tekstFL(v.rsJedno, "V_Broj_Modela").trimmed();
            }
            sabloni.insert(n.sablon, sb);
        }
        // Taken after the insert above, as an insert into a QHash may invalidate references to its
        // entries.
        Sablon& sb = sabloni[n.sablon];
        if (sb.racun.isEmpty()) {
            // Said for each order concerned; no order without the creditor's account.
            modOpsti::PrikaziGresku(kNaslovVirmaniFL,
                                    (n.porez ? s("Nemate definisan virman za porez!")
                                             : s("Nemate definisan virman za doprinos!")) +
                                        s(" (") + n.sablon + s(")"));
            continue;
        }
        // The municipality is that of the order, which may differ from the payer's. Its name
        // becomes the creditor's place and its code goes into the control number.
        const OpstinaFL ops = opstinaFL(n.opsId);
        PoverilacFL po{s("Poreska uprava"), ops.naziv, sb.racun};
        // The template's model goes only into the e-banking file; the FX order leaves the field
        // empty.
        po.model = fx ? QString() : sb.model;
        // The creditor's reference is made from the payer's legal person and the municipality's
        // code, so orders for two municipalities are asked for separately.
        po.poziv = pravnaLica.DajKontrolniBroj(plId, ops.sifra);
        po.iznos = n.iznos;
        po.opis = n.opis;
        po.sifra = s("253");
        dodajNalogFL(rs, fx, p.naziv, p.mesto, p.racun, p.banka, po);
    }
    rs.zavrsiUcitavanje();
}

void F_Isplate_Fizickim_Licima_List::FormirajFXVirmaneZaIsplate(RecordSet& rs) {
    // platilacFx runs before the set is built, so the account chooser comes up ahead of any
    // message about single payments.
    isplate(rs, true, platilacFx());
}

void F_Isplate_Fizickim_Licima_List::FormirajFXVirmaneZaDoprinose(RecordSet& rs) {
    doprinosi(rs, true, platilacFx());
}

void F_Isplate_Fizickim_Licima_List::FormirajHalkomVirmaneZaIsplate(RecordSet& rs) {
    // The e-banking set has no columns for the payer, so an empty payer is enough and no account
    // is asked for.
    isplate(rs, false, {});
}

void F_Isplate_Fizickim_Licima_List::FormirajHalkomVirmaneZaDoprinose(RecordSet& rs) {
    doprinosi(rs, false, {});
}

void F_Isplate_Fizickim_Licima_List::FxVirmaniZaIsplate() {
    // Without a current batch there is nothing to build, and leaving here also keeps the account
    // chooser from opening.
    if (brojRedova() == 0 || tekuciRed() < 0) return;
    RecordSet rs;
    FormirajFXVirmaneZaIsplate(rs);
    Pre_Fx_Virmani::Prikazi(rs);
}

void F_Isplate_Fizickim_Licima_List::FxVirmaniZaDoprinose() {
    if (tekuciRed() < 0) return;
    RecordSet rs;
    FormirajFXVirmaneZaDoprinose(rs);
    Pre_Fx_Virmani::Prikazi(rs);
}

void F_Isplate_Fizickim_Licima_List::HalkomVirmaniZaIsplate() { halkom(true); }

void F_Isplate_Fizickim_Licima_List::HalkomVirmaniZaDoprinose() { halkom(false); }

// The file proposed in the orders' folder; the path as the chooser gives it back.
void F_Isplate_Fizickim_Licima_List::halkom(bool zaIsplate) {
    if (tekuciRed() < 0) return;
    clsKomitent k;
    QString naziv;
    if (k.Vidi(sesija().lngKomId) && k.rsJedno.IsOpen() && k.rsJedno.RecordCount() > 0) {
        k.rsJedno.MoveFirst();
        naziv = tekstFL(k.rsJedno, "Kom_NAZIV");
    }
    // The chooser's settings are one shared object, taken by reference. Each field needed here is
    // set before it is shown, as values of an earlier use may still be in it.
    izbori::FajlaNovog& f = izbori::fajlaNovog();
    f.strIniPath = sesija().strHalkomNalozi;
    f.strIniIme =
        NaloziIsplataFL::PredlozenoIme(naziv, zaIsplate ? s("_VOI_Neto_") : s("_VOI_Doprinosi_"),
                                       int(DajBrojPolja(vrednost(s("Zifl_Red_Br")))));
    f.strNastavak = s("txt");
    // Cleared so that the path of an earlier file is not taken for the one chosen now.
    f.Path.clear();
    izbori::Prikazi(f);
    const QString putanja = f.Path;
    RecordSet rs;
    if (zaIsplate)
        FormirajHalkomVirmaneZaIsplate(rs);
    else
        FormirajHalkomVirmaneZaDoprinose(rs);
    clsVirman().NapuniFajlZaNalogZaPlacanjeZaHalkom(rs, putanja);
    rs.Close();
}

void F_Isplate_Fizickim_Licima_List::StampajVirmaneZaIsplate() { stampajVirmane(true); }

void F_Isplate_Fizickim_Licima_List::StampajVirmaneZaDoprinose() { stampajVirmane(false); }

void F_Isplate_Fizickim_Licima_List::stampajVirmane(bool zaIsplate) {
    if (brojRedova() == 0 || tekuciRed() < 0) return;
    RecordSet rs = clsVirman::Formiraj_Rs_Za_Virman();
    const QString racun =
        F_Tekuci_Racun_Izbor::Izaberi({.Pl_Id = F_Virman::PlIdFirme(),
                                       .strNaslov = s("Tekuci racun sa kojeg se isplacuje plata.")})
            .Tr_Broj;
    // Yes gives 0 decimals and any other answer 2: 1234.56 is then printed as 1235 or as 1234.56.
    // Only the printed orders are rounded here; isplate and doprinosi pass the amounts on as read.
    const int decimala = modOpsti::PrikaziPoruku(3, 3, kNaslovVirmaniFL, s("Zaokru`iti iznose?")) ==
                                 modOpsti::IzlazDa
                             ? 0
                             : 2;
    const RecordSet pl = pravnoLiceFL();
    const bool imaPl = pl.IsOpen() && pl.RecordCount() > 0;
    const QString duznik = imaPl ? uYuFL(tekstFL(pl, "Pl_Naziv")) : QString();
    const int plId = imaPl ? int(brojFL(pl, "Pl_Id")) : 0;
    const QString vrsta = DajTekstPolja(vrednost(s("Vifl_NAZIV")));
    clsIsplateFizickimLicima l;
    if (zaIsplate)
        l.IzlistajVirmaneZaIsplateFizickimLicima(tekuciId());
    else
        l.IzlistajVirmaneZaIsplateDoprinosaIPoreza(tekuciId());
    // Either list above fills this same set, but with other columns: payouts have FL_PREZIME,
    // FL_IME, Ifl_Iznos and V_Poziv_Na_Broj, taxes have Opis, Iznos and Ops_Sifra. Each choice by
    // `zaIsplate` below must follow that, since a wrong column reads as blank or 0 without an
    // error.
    RecordSet& v = l.rsVirmani;
    clsPravnaLica_BUS pravnaLica;
    if (v.IsOpen() && v.RecordCount() > 0)
        for (v.MoveFirst(); !v.Eof(); v.MoveNext()) {
            const QString primalac = zaIsplate
                                         ? tekstFL(v, "FL_PREZIME") + u' ' + tekstFL(v, "FL_IME")
                                         : s("Poreska uprava");
            // A payout brings its reference from the query, filled for a sub-account; for a tax
            // order it is worked out here from the municipality's code.
            const QString poziv = zaIsplate
                                      ? tekstFL(v, "V_Poziv_Na_Broj")
                                      : pravnaLica.DajKontrolniBroj(plId, tekstFL(v, "Ops_Sifra"));
            // The values go by position into the columns set up by Formiraj_Rs_Za_Virman, so the
            // empty ones have to stay in their places.
            rs.dodajRed({duznik, uYuFL(zaIsplate ? vrsta : tekstFL(v, "Opis")), uYuFL(primalac),
                         QString(), tekstFL(v, "V_Sifra_Placanja"), s("rsd"),
                         ZaokruziNaParno(brojFL(v, zaIsplate ? "Ifl_Iznos" : "Iznos"), decimala),
                         racun, QString(), QString(), tekstFL(v, "Tr_Broj"),
                         tekstFL(v, "V_Broj_Modela"), poziv, QVariant(), false});
        }
    rs.zavrsiUcitavanje();
    // With no orders nothing is handed to the print frame and the screen stays as it was.
    if (rs.RecordCount() == 0) return;
    okvirStampe::Predaj(rptVirman::Slozi(rs), true);
    show();
}

void F_Isplate_Fizickim_Licima_List::StampajMUNK() {
    if (tekuciRed() < 0) return;
    const int zifl = tekuciId();
    clsIsplateFizickimLicima z;
    z.VidiZaglavlje(zifl);
    if (!z.rsZJedno.IsOpen() || z.rsZJedno.RecordCount() == 0) return;
    z.rsZJedno.MoveFirst();
    const int zaposlenih = int(brojFL(z.rsZJedno, "Broj_Zaposlenih"));
    const int ostalih = int(brojFL(z.rsZJedno, "Broj_Nezaposlenih"));
    // The flag for a batch of one kind: 5 employed and 0 others give 1, 0 and 3 give 0, and so
    // does a batch with neither. With 5 and 3 the value is replaced by the user's answer below.
    int zaposleni = zaposlenih > 0 && ostalih == 0 ? 1 : 0;
    if (zaposlenih > 0 && ostalih > 0) {
        izbori::Opcije& o = izbori::opcije();
        o.Caption = s("OPJ");
        o.lngBrojOpcija = 2;
        o.strNaziv1 = s("Zaposleni");
        o.strNaziv2 = s("Nezaposleni");
        // The options object is shared, so the names not used here are emptied along with setting
        // the two that are.
        o.strNaziv3 = o.strNaziv4 = o.strNaziv5 = QString();
        // Set to 0 beforehand, so that 0 after the dialog means no choice was made and the report
        // is dropped.
        o.lngOpcija = 0;
        izbori::Prikazi(o);
        if (o.lngOpcija == 0) return;
        zaposleni = o.lngOpcija == 1 ? 1 : 0;
    }
    const RecordSet pl = pravnoLiceFL();
    // The municipality is the payer's, not a recipient's; without a legal person it is 0 and its
    // name is empty.
    const int ops = pl.IsOpen() && pl.RecordCount() > 0 ? int(brojFL(pl, "Ops_Id")) : 0;
    clsStampa().Odstampaj_MUN_K_Opsti(zifl, ops, opstinaFL(ops).naziv, zaposleni);
    show();
}

}  // namespace zorel
