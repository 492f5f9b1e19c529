// The procedures of the MUN-K lists, of the batch list of the OPJ forms, of the recipients'
// municipalities and of a batch's printed payment orders. A payment belongs to the
// municipality of its person (Fizicka_Lica.Ops_Id) and to its period by the batch's payment
// date (its date when none is set); employment is the item's flag (1 employed, 0 not, 2 all);
// a municipality of 0 stands for all.
#include "data/KatalogProcedura.h"
#include "data/ParametriProcedure.h"
#include "data/Sql.h"
#include "data/Tekst.h"
#include "payroll/isplate/NaloziIsplataFL.h"
#include "payroll/isplate/Registracija.h"

namespace zorel::payroll {
namespace {

using namespace ParametriProcedure;

void regMUNK(const char* ime, Procedura p) {
    KatalogProcedura::registruj(QLatin1String(ime), std::move(p));
}

// Any other value of :Zaposleni matches no row, and an item whose flag is null passes only under
// 2, since both <> 0 and = 0 are then unknown. The outer brackets keep the ORs together when
// further conditions are joined with AND.
#define ZOREL_ZAPOSLENI_MUNK                                                        \
    "(:Zaposleni = 2 OR (:Zaposleni = 1 AND i.Ifl_Zaposlen <> 0) OR (:Zaposleni = " \
    "0 AND i.Ifl_Zaposlen = 0))"
// A payment whose person has no municipality comes out only under 0, as null equals no :OpsId. The
// lists taken municipality by municipality may therefore hold fewer payments than the list for
// all.
#define ZOREL_OPSTINA_MUNK "(:OpsId = 0 OR f.Ops_Id = :OpsId)"
#define ZOREL_DATUM_ISPLATE_MUNK "COALESCE(z.Zifl_Datum_Isplate, z.Zifl_Datum)"

// The text ends inside its WHERE, so a caller adds conditions with " AND " and has to bind :KomId
// and :Zaposleni. The batch is an inner join, which drops an item without one; person,
// municipality and type are left joins, so a payment lacking one of them stays in the list with
// nulls.
const char* const kIzIsplataMUNK =
    " FROM Isplate_Fizickim_Licima i JOIN Zag_Isplate_Fizickim_Licima z ON z.Zifl_Id = "
    "i.Zifl_Id LEFT JOIN Fizicka_Lica f ON f.Fl_Id = i.Fl_Id LEFT JOIN Opstine o ON o.Ops_Id = "
    "f.Ops_Id LEFT JOIN Vrste_Isplata_Fizickim_Licima v ON v.Vifl_Id = i.Vifl_Id WHERE i.Kom_Id "
    "= :KomId AND " ZOREL_ZAPOSLENI_MUNK;

// One row per payment of `uslov`, in the batches' order and each batch's list order.
QString isplateMUNK(const char* uslov) {
    // `uslov` is pasted in unchanged: fixed SQL text over the aliases i, z, f, o and v, whose
    // named parameters the caller binds as well. Ifl_Id closes the ordering, so payments equal in
    // all the other keys still come in a settled order.
    return s("SELECT i.Ifl_Id, i.Zifl_Id, i.Fl_Id, TRIM(COALESCE(f.FL_PREZIME, '') || ' ' || "
             "COALESCE(f.FL_IME, '')) AS Fl_Naziv, f.FL_PREZIME, f.FL_IME, f.Fl_JMBG, f.Ops_Id, "
             "o.Ops_NAZIV, o.Ops_Sifra, i.Ifl_Iznos, i.Ifl_Zaposlen, v.Vifl_Bruto_Koeficijent, "
             "v.Vifl_Procenat_Normiranja, v.Vifl_Doprinos, v.Vifl_Doprinos_Zdravstvo, "
             "v.Vifl_Porez, v.Vifl_OPJ, z.Zifl_Datum, z.Zifl_Datum_Isplate") +
           QLatin1String(kIzIsplataMUNK) + s(" AND ") + QLatin1String(uslov) +
           s(" ORDER BY " ZOREL_DATUM_ISPLATE_MUNK
             ", z.Zifl_Red_Br, z.Zifl_Id, i.Ifl_Red_Br, "
             "i.Ifl_Id");
}

// The recipients' municipalities of `uslov`, by name.
QString opstineMUNK(const char* uslov) {
    // The subquery may give a municipality many times, yet IN lists it once. A person without a
    // municipality gives null there, which adds no row. Ops_Id has to stay the first column, as
    // nalogePorezaMUNK reads it by position.
    return s("SELECT o.Ops_Id, o.Ops_Sifra, o.Ops_NAZIV FROM Opstine o WHERE o.Ops_Id IN "
             "(SELECT f.Ops_Id") +
           QLatin1String(kIzIsplataMUNK) + s(" AND ") + QLatin1String(uslov) +
           s(") ORDER BY o.Ops_NAZIV, o.Ops_Id");
}

// The upper end is exclusive: with :Posle at 1 April a payment of 31 March 15:00 counts and one of
// 1 April 00:00 does not. A flag of 1 switches its end off, whatever the date beside it. A batch
// with neither date passes only when both ends are open.
#define ZOREL_RAZDOBLJE_MUNK                   \
    "(:BezOd = 1 OR " ZOREL_DATUM_ISPLATE_MUNK \
    " >= :Od) AND (:BezDo = 1 OR " ZOREL_DATUM_ISPLATE_MUNK " < :Posle)"

// `opstina` is true for the statements that hold ZOREL_OPSTINA_MUNK and false for the municipality
// lists, whose text has no :OpsId, so the bindings match the parameters named.
Sql::Vezivanja osnovneMUNK(const PozivProcedure& p, bool opstina) {
    Sql::Vezivanja v{ceo(p, "KomId"), ceo(p, "Zaposleni")};
    if (opstina) v.push_back(ceo(p, "OpsId"));
    return v;
}

// A null reads as 0, so a batch whose payment type is not found goes on with rates of 0.
double brojMUNK(const RecordSet& rs, const char* polje) {
    return rs.value(QLatin1String(polje)).toDouble();
}

// The tax and contribution orders of a batch, each with its template's account, model and
// payment code and its municipality's code.
void nalogePorezaMUNK(PozivProcedure& p) {
    const int zifl = p.pInt(s("ZiflId"));
    RecordSet z = p.upit(
        s("SELECT z.Kom_Id, z.Vifl_Id, v.Vifl_Doprinos, v.Vifl_Doprinos_Zdravstvo, v.Vifl_Porez, "
          "v.Vifl_Procenat_Normiranja, v.Vifl_Bruto_Koeficijent, pl.Ops_Id FROM "
          "Zag_Isplate_Fizickim_Licima z LEFT JOIN Vrste_Isplata_Fizickim_Licima v ON v.Vifl_Id = "
          "z.Vifl_Id LEFT JOIN Komitenti k ON k.Kom_Id = z.Kom_Id LEFT JOIN Pravna_Lica pl ON "
          "pl.Pl_Id = k.Pl_Id WHERE z.Zifl_Id = :ZiflId"),
        {{s("ZiflId"), zifl}});
    // Built before the batch is checked, so an unknown batch still returns a set with these
    // columns and no rows. dodajRed below fills them by position.
    RecordSet rs = RecordSet::napravi({{s("Opis"), AdoTip::adVarWChar, 300},
                                       {s("V_Sifra_Placanja"), AdoTip::adVarWChar, 5},
                                       {s("Iznos"), AdoTip::adDouble, 8},
                                       {s("Tr_Broj"), AdoTip::adVarWChar, 50},
                                       {s("V_Broj_Modela"), AdoTip::adVarWChar, 5},
                                       {s("Ops_Sifra"), AdoTip::adVarWChar, 10}});
    if (z.RecordCount() == 0) {
        rs.zavrsiUcitavanje();
        return p.vratiSkup(rs);
    }
    z.MoveFirst();
    const int kom = z.value(s("Kom_Id")).toInt();
    const int vifl = z.value(s("Vifl_Id")).toInt();
    // Filled by position; doprinosi hands over the same five fields in the same order.
    const NaloziIsplataFL::Stope st{
        brojMUNK(z, "Vifl_Doprinos"), brojMUNK(z, "Vifl_Doprinos_Zdravstvo"),
        brojMUNK(z, "Vifl_Porez"), brojMUNK(z, "Vifl_Procenat_Normiranja"),
        brojMUNK(z, "Vifl_Bruto_Koeficijent")};
    // The firm comes from the batch itself, so the caller passes ZiflId alone.
    const Sql::Vezivanja batch{{s("KomId"), kom}, {s("ZiflId"), zifl}};
    NaloziIsplataFL::Izvori iz;
    // The three sources capture locals by reference and must not outlive this call. This one gives
    // the single amounts of one municipality (0 for all), not their sum.
    iz.iznosi = [&](int ops, int zap) {
        Sql::Vezivanja v = batch;
        v.push_back({s("OpsId"), ops});
        v.push_back({s("Zaposleni"), zap});
        RecordSet r = p.upit(isplateMUNK("i.Zifl_Id = :ZiflId AND " ZOREL_OPSTINA_MUNK), v);
        std::vector<double> iznosi;
        for (r.MoveFirst(); !r.Eof(); r.MoveNext()) iznosi.push_back(brojMUNK(r, "Ifl_Iznos"));
        return iznosi;
    };
    iz.oporezivo = [&](int zap) {
        Sql::Vezivanja v = batch;
        v.push_back({s("Zaposleni"), zap});
        // SUM over no rows is null, hence the COALESCE to 0. The whole batch is summed first and
        // the sum then turned into the taxable amount, not payment by payment.
        const double zbir =
            p.skalar(s("SELECT COALESCE(SUM(i.Ifl_Iznos), 0) FROM Isplate_Fizickim_Licima i "
                       "WHERE i.Kom_Id = :KomId AND i.Zifl_Id = :ZiflId AND " ZOREL_ZAPOSLENI_MUNK),
                     v)
                .toDouble();
        return NaloziIsplataFL::Oporezivi(zbir, st);
    };
    iz.opstine = [&](int zap) {
        Sql::Vezivanja v = batch;
        v.push_back({s("Zaposleni"), zap});
        RecordSet r = p.upit(opstineMUNK("i.Zifl_Id = :ZiflId"), v);
        std::vector<int> l;
        for (r.MoveFirst(); !r.Eof(); r.MoveNext()) l.push_back(r.value(0).toInt());
        return l;
    };
    for (const NaloziIsplataFL::NalogPoreza& n :
         NaloziIsplataFL::NaloziPoreza(st, z.value(s("Ops_Id")).toInt(), iz)) {
        // A template is found by its name and the batch's payment type; of several, the lowest
        // V_Id wins. The account is a left join, so a template without one still gives its model
        // and payment code.
        RecordSet sab = p.upit(
            s("SELECT tr.Tr_Broj, v.V_Broj_Modela, v.V_Sifra_Placanja FROM Virmani v JOIN "
              "Vrste_Virmana vv ON vv.Vv_Id = v.Vv_Id LEFT JOIN Tekuci_Racuni tr ON tr.Tr_Id = "
              "v.Tr_Id WHERE vv.Vv_NAZIV = :Naziv AND v.Vifl_Id = :ViflId ORDER BY v.V_Id"),
            {{s("Naziv"), n.sablon}, {s("ViflId"), vifl}});
        // An order without a template is still returned, with an empty account and model, whereas
        // doprinosi leaves out an order that has no account.
        const bool ima = sab.RecordCount() > 0;
        if (ima) sab.MoveFirst();
        const auto t = [&](const char* polje) {
            return ima ? sab.value(QLatin1String(polje)).toString().trimmed() : QString();
        };
        // 253 stands in both when there is no template and when its code is empty or blank, as t
        // trims what it reads.
        const QString sifra = t("V_Sifra_Placanja");
        const QVariant ops = p.skalar(s("SELECT Ops_Sifra FROM Opstine WHERE Ops_Id = :OpsId"),
                                      {{s("OpsId"), n.opsId}});
        rs.dodajRed({n.opis, sifra.isEmpty() ? s("253") : sifra, n.iznos, t("Tr_Broj"),
                     t("V_Broj_Modela"), ops.toString()});
    }
    rs.zavrsiUcitavanje();
    p.vratiSkup(rs);
}

}  // namespace

void registrujProcedureMUNK() {
    regMUNK("s_Isplate_Fizickim_Licima_MUN_K", [](PozivProcedure& p) {
        Sql::Vezivanja v = osnovneMUNK(p, true);
        v += razdobljeIsplataFL(p);
        p.vratiSkup(p.upit(isplateMUNK(ZOREL_OPSTINA_MUNK " AND " ZOREL_RAZDOBLJE_MUNK), v));
    });
    // One handler serves both names below, so a change to it reaches both lists. KomId still
    // applies beside the batch: a batch of another firm gives no rows.
    const auto poObracunu = [](PozivProcedure& p) {
        Sql::Vezivanja v = osnovneMUNK(p, true);
        v.push_back(ceo(p, "ZiflId"));
        p.vratiSkup(p.upit(isplateMUNK("i.Zifl_Id = :ZiflId AND " ZOREL_OPSTINA_MUNK), v));
    };
    regMUNK("s_Isplate_Fizickim_Licima_MUN_K_Po_Obracunu", poObracunu);
    regMUNK("s_Isplate_Fizickim_Licima_OPJ_Po_Obracunu", poObracunu);
    regMUNK("s_Opstine_Lista_Za_MUN_K", [](PozivProcedure& p) {
        Sql::Vezivanja v = osnovneMUNK(p, false);
        v += razdobljeIsplataFL(p);
        p.vratiSkup(p.upit(opstineMUNK(ZOREL_RAZDOBLJE_MUNK), v));
    });
    regMUNK("s_Opstine_Lista_Za_MUN_K_Po_Obracunu", [](PozivProcedure& p) {
        Sql::Vezivanja v = osnovneMUNK(p, false);
        v.push_back(ceo(p, "ZiflId"));
        p.vratiSkup(p.upit(opstineMUNK("i.Zifl_Id = :ZiflId"), v));
    });
    // The municipalities of the payments of the period whose type is reported on form @OPJ.
    regMUNK("s_Opstine_Lista_Za_OPJ", [](PozivProcedure& p) {
        Sql::Vezivanja v = osnovneMUNK(p, false);
        v += razdobljeIsplataFL(p);
        // A type with a null Vifl_OPJ, or a payment without a type, equals no :OPJ and adds no
        // municipality.
        v.push_back(ceo(p, "OPJ"));
        p.vratiSkup(p.upit(opstineMUNK("v.Vifl_OPJ = :OPJ AND " ZOREL_RAZDOBLJE_MUNK), v));
    });
    // One payout per item: the person's single account, or the first of several marked for
    // salaries; a sub-account paid to the bank's first account with the person's as reference.
    regMUNK("s_Isplate_Fizickim_Licima_Virmani_Za_FL", [](PozivProcedure& p) {
        // A person's only account is taken whether marked or not; of accounts 7 (unmarked), 9 and
        // 12 (both marked), 9 is taken. With no account, or several and none marked, the join
        // finds nothing and the item still comes out, with a null Tr_Broj.
        p.vratiSkup(p.upit(
            s("SELECT i.Ifl_Id, f.FL_PREZIME, f.FL_IME, i.Ifl_Iznos, CASE WHEN "
              "COALESCE(r.Tr_PodRacun, 0) <> 0 THEN (SELECT b.Tr_Broj FROM Tekuci_Racuni b WHERE "
              "b.Pl_Id = r.Bank_Id ORDER BY b.Tr_Id LIMIT 1) ELSE r.Tr_Broj END AS Tr_Broj, '249' "
              "AS V_Sifra_Placanja, '' AS V_Broj_Modela, CASE WHEN COALESCE(r.Tr_PodRacun, 0) <> 0 "
              "THEN r.Tr_Broj ELSE '' END AS V_Poziv_Na_Broj FROM Isplate_Fizickim_Licima i LEFT "
              "JOIN Fizicka_Lica f ON f.Fl_Id = i.Fl_Id LEFT JOIN Tekuci_Racuni r ON r.Tr_Id = "
              "(CASE WHEN (SELECT COUNT(*) FROM Tekuci_Racuni c WHERE c.Fl_Id = i.Fl_Id) = 1 THEN "
              "(SELECT c.Tr_Id FROM Tekuci_Racuni c WHERE c.Fl_Id = i.Fl_Id) ELSE (SELECT "
              "MIN(c.Tr_Id) FROM Tekuci_Racuni c WHERE c.Fl_Id = i.Fl_Id AND "
              "COALESCE(c.Tr_Za_Platu, 0) <> 0) END) WHERE i.Zifl_Id = :ZiflId ORDER BY "
              "i.Ifl_Red_Br, i.Ifl_Id"),
            {ceo(p, "ZiflId")}));
    });
    regMUNK("s_Isplate_Fizickim_Licima_Virmani_Za_Doprinose_I_Porez", nalogePorezaMUNK);
}

}  // namespace zorel::payroll
