// The allocation lists of one money line (a partner's open items with this line's links) and
// the due lists (the firm's open documents of one side).
#include "data/Greska.h"
#include "data/KatalogProcedura.h"
#include "data/OpstiPlan.h"
#include "data/Sql.h"
#include "data/Tekst.h"
#include "finance/kartice/OtvoreneStavke.h"

namespace zorel::finance::kartice {
namespace {

void izbor(PozivProcedure& p, bool kupac, bool devizna) {
    const int pl = p.pInt(s("@PlId"));
    const bool pravno = pl > 0;
    const int siz = p.pInt(s("@SizId"));
    const int sblg = devizna ? 0 : p.pInt(s("@SblgId"));
    OtvoreneStavke::Upit u{
        .kupac = kupac,
        .devizna = devizna,
        .uslov = s("Kom_Id = :k AND ") + (pravno ? s("Pl_Id = :p") : s("Fl_Id = :p")),
        .linija = true};
    // The columns the allocation reads: the partner's and the currency's ids stay behind.
    QString kolone =
        s("Dok, Red_Br, Br_Dok, Datum, Valuta, Napomena, Duguje, Potrazuje, Kurs, "
          "Upl_Id, Glavnica, Kamata, Kassa, Porez");
    for (int i = 0; i < OtvoreneStavke::kBrojDokumenata; ++i)
        kolone += s(", ") + QLatin1String(OtvoreneStavke::dokumenti()[i]);
    // Planned once: on PostgreSQL planning the union of every kind costs more than reading it.
    RecordSet rs = Sql::upitOpstimPlanom(p.db(),
                                         s("SELECT ") + kolone + s(" FROM (") +
                                             OtvoreneStavke::sql(p.db(), u) +
                                             s(") i ORDER BY Datum, Red_Br, Dok"),
                                         {{s("k"), p.pInt(s("@KomId"))},
                                          {s("p"), pravno ? pl : p.pInt(s("@FlId"))},
                                          // No line of that kind has the id 0.
                                          {s("siz"), qMax(siz, 0)},
                                          {s("sblg"), qMax(sblg, 0)}});
    // An item in a currency without its rate cannot be shown in that currency.
    if (devizna)
        for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext())
            if (rs.value(s("Kurs")).toDouble() == 0)
                throw Greska(s("s_Uplate_Ios_Izbor"), s("Stavka sa kursom 0"));
    rs.MoveFirst();
    p.vratiSkup(std::move(rs));
}

struct Dospeca {
    bool kupac, devizna;
};

// The firm's documents of the side not settled to the cent, each with its partner; domestic
// lists hold the documents without a currency (in dinars and in euros at the document date's
// rate, 1 when none is stored), foreign lists those with one, in their currency.
void dospeca(PozivProcedure& p, Dospeca d, const QString& dodatno = {},
             Sql::Vezivanja dodatneVeze = {}) {
    QString uslov = s("Kom_Id = :k");
    Sql::Vezivanja v{{s("k"), p.pInt(s("@KomId"))}};
    if (d.kupac && !d.devizna && !p.p(s("@UkljucitiPredracune")).toBool())
        uslov += s(" AND Pred = 0");
    if (!d.devizna) uslov += s(" AND Val_Id IS NULL");
    const OtvoreneStavke::Upit u{
        .kupac = d.kupac, .devizna = d.devizna, .uslov = uslov, .popusti = false};
    const QString evro = s("COALESCE(e.Kurs, 1)");
    QString w = s("ABS(i.Duguje - i.Potrazuje) >= 0.005");
    if (d.kupac && !d.devizna) {
        if (const int prodavac = p.pInt(s("@PlId")); prodavac > 0) {
            w += s(" AND zr.Fl_Id_Akviziter = :prod");
            v.push_back({s("prod"), prodavac});
        }
        if (const int sr = p.pInt(s("@SrId")); sr > 0) {
            w += p.p(s("@Status")).toBool() ? s(" AND zr.Sr_Id = :sr")
                                            : s(" AND COALESCE(zr.Sr_Id, 0) <> :sr");
            v.push_back({s("sr"), sr});
        }
    }
    if (!d.kupac && !d.devizna)
        if (const int kor = p.pInt(s("@KorIdOdgLice")); kor > 0) {
            w += s(" AND pl.Kor_Id = :kor");
            v.push_back({s("kor"), kor});
        }
    w += dodatno;
    for (auto& x : dodatneVeze) v.push_back(std::move(x));
    p.vratiSkup(p.upit(
        s("SELECT i.Datum, i.Valuta, i.Dok, i.Red_Br, i.Br_Dok, COALESCE(i.Pl_Id, 0) AS Pl_Id, "
          "COALESCE(i.Fl_Id, 0) AS Fl_Id, COALESCE(pl.Pl_Naziv, fl.FL_PREZIME || ' ' || "
          "fl.FL_IME) AS Pl_Naziv, pl.Pl_PIB, fa.FL_PREZIME || ' ' || fa.FL_IME AS Prodavac, "
          "i.Duguje, i.Potrazuje, i.Duguje / ") +
            evro + s(" AS Duguje_EUR, i.Potrazuje / ") + evro +
            s(" AS Potrazuje_EUR, i.Zur_Id, i.Pis_Id, i.Zir_Id, i.Zipr_Id FROM (") +
            OtvoreneStavke::sql(p.db(), u) +
            s(") i LEFT JOIN Pravna_Lica pl ON pl.Pl_Id = i.Pl_Id LEFT JOIN Fizicka_Lica fl ON "
              "fl.Fl_Id = i.Fl_Id LEFT JOIN Zi_Rac zr ON zr.Zir_Id = i.Zir_Id LEFT JOIN "
              "Fizicka_Lica fa ON fa.Fl_Id = zr.Fl_Id_Akviziter "
              // The euro's rate of each document date, read once for all documents.
              "LEFT JOIN (SELECT kl.Kurs_Datum, MAX(kl.Kurs_Srednji) AS Kurs FROM Kursna_Lista "
              "kl JOIN Valute vl ON vl.Val_Id = kl.Val_Id WHERE vl.Val_Oznaka = 'EUR' AND "
              "kl.Kurs_Srednji > 0 GROUP BY kl.Kurs_Datum) e ON e.Kurs_Datum = i.Datum WHERE ") +
            w + s(" ORDER BY i.Valuta, i.Datum, i.Red_Br"),
        v));
}

}  // namespace

void registrujProcedureIzbora() {
    const auto reg = [](const char* ime, Procedura f) {
        KatalogProcedura::registruj(QLatin1String(ime), std::move(f));
    };
    reg("s_Uplate_Ios_Kupca_Izbor", [](PozivProcedure& p) { izbor(p, true, false); });
    reg("s_Uplate_Ios_Dobavljaca_Izbor", [](PozivProcedure& p) { izbor(p, false, false); });
    reg("s_Uplate_Ios_Ino_Kupca_Izbor", [](PozivProcedure& p) { izbor(p, true, true); });
    reg("s_Uplate_Ios_Ino_Dobavljaca_Izbor", [](PozivProcedure& p) { izbor(p, false, true); });
    reg("s_Uplate_Dospeca_Kupaca", [](PozivProcedure& p) { dospeca(p, {true, false}); });
    reg("s_Uplate_Dospeca_Ino_Kupaca", [](PozivProcedure& p) { dospeca(p, {true, true}); });
    reg("s_Uplate_Dospeca_Dobavljaca", [](PozivProcedure& p) { dospeca(p, {false, false}); });
    reg("s_Uplate_Dospeca_Ino_Dobavljaca", [](PozivProcedure& p) { dospeca(p, {false, true}); });
    // The domestic customers' documents due within the bounds (an empty bound does not narrow).
    reg("s_Uplate_Dospeca_Kupaca_Po_Valutama", [](PozivProcedure& p) {
        QString w;
        Sql::Vezivanja v;
        const QDateTime od = p.pDatum(s("@Od")), doDat = p.pDatum(s("@Do"));
        if (od.isValid() && od.date() > QDate(1899, 12, 30)) {
            w += s(" AND i.Valuta >= :od");
            v.push_back({s("od"), od});
        }
        if (doDat.isValid() && doDat.date() > QDate(1899, 12, 30)) {
            w += s(" AND i.Valuta <= :do");
            v.push_back({s("do"), doDat});
        }
        dospeca(p, {true, false}, w, v);
    });
    // The descriptions of the firm's invoice and pre-invoice lines, in one read.
    reg("s_Uplate_Dospeca_Opisi", [](PozivProcedure& p) {
        QString u =
            s("SELECT s.Zir_Id, 0 AS Zipr_Id, s.Sir_Id AS Rb, s.Sir_Opis AS Opis FROM "
              "Si_Rac s JOIN Zi_Rac z ON z.Zir_Id = s.Zir_Id WHERE z.Kom_Id = :k AND "
              "TRIM(COALESCE(s.Sir_Opis, '')) <> ''");
        // Pre-invoice lines where the pre-invoices keep them.
        if (Sql::kolone(p.db(), s("Si_Pred")).contains(s("Sipr_Opis"), Qt::CaseInsensitive))
            u +=
                s(" UNION ALL SELECT 0, s.Zipr_Id, s.Sipr_Id, s.Sipr_Opis FROM Si_Pred s JOIN "
                  "Zi_Pred z ON z.Zipr_Id = s.Zipr_Id WHERE z.Kom_Id = :k AND "
                  "TRIM(COALESCE(s.Sipr_Opis, '')) <> ''");
        p.vratiSkup(p.upit(u + s(" ORDER BY 1, 2, 3"), {{s("k"), p.pInt(s("@KomId"))}}));
    });
}

}  // namespace zorel::finance::kartice
