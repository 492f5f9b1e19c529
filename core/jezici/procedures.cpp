// The procedures of the languages and phrases: s_Jezici_*, s_Labele_*. Parameters are read by
// position, as they are bound; a text is cut to its parameter's size.
#include "core/modOpsti.h"
#include "data/Greska.h"
#include "data/KatalogProcedura.h"
#include "data/Tekst.h"

namespace zorel::core::jezici {
namespace {

QVariant par(const PozivProcedure& p, int i) {
    if (i >= p.parametri().size()) return {};
    const modOpsti::Parametar& m = p.parametri().at(i);
    if (m.vrednost.isNull() || m.vrednost.typeId() != QMetaType::QString || m.velicina <= 0)
        return m.vrednost;
    return m.vrednost.toString().left(m.velicina);
}
QString tekstJeziciProcedures(const PozivProcedure& p, int i) { return par(p, i).toString(); }
int ceo(const PozivProcedure& p, int i) { return par(p, i).toInt(); }

const QString kLabele = QStringLiteral(
    "SELECT l.Lbl_Id, l.Lbl_NAZIV, p.Prev_Tekst FROM Labele l"
    " LEFT JOIN Prevodi p ON p.Lbl_Id = l.Lbl_Id AND p.Jz_Id = :Jz");

// The phrase's translation for the language; an empty one is none.
void postaviPrevod(const PozivProcedure& p, const QVariant& lblId, int jzId,
                   const QString& prevod) {
    const Sql::Vezivanja v = {{s("Lbl"), lblId}, {s("Jz"), jzId}, {s("Prev"), prevod}};
    if (prevod.isEmpty()) {
        p.izvrsi(s("DELETE FROM Prevodi WHERE Lbl_Id = :Lbl AND Jz_Id = :Jz"), v);
        return;
    }
    if (p.izvrsi(s("UPDATE Prevodi SET Prev_Tekst = :Prev WHERE Lbl_Id = :Lbl AND Jz_Id = :Jz"),
                 v) == 0)
        p.izvrsi(s("INSERT INTO Prevodi (Lbl_Id, Jz_Id, Prev_Tekst) VALUES (:Lbl, :Jz, :Prev)"), v);
}

void proveriNaziv(const QString& naziv) {
    if (naziv.isEmpty()) throw Greska(s("Labele"), s("Naziv niste uneli !"));
}

}  // namespace

void registrujProcedure() {
    KatalogProcedura::registruj(s("s_Jezici_Lista"), [](PozivProcedure& p) {
        p.vratiSkup(p.upit(s("SELECT Jz_Id, Jz_Naziv, Jz_Oznaka FROM Jezici ORDER BY Jz_Id")));
    });
    // (@JzId)
    KatalogProcedura::registruj(s("s_Jezici_Vidi"), [](PozivProcedure& p) {
        p.vratiSkup(p.upit(s("SELECT Jz_Id, Jz_Naziv, Jz_Oznaka FROM Jezici WHERE Jz_Id = :Jz"),
                           {{s("Jz"), ceo(p, 0)}}));
    });
    // (@Naziv, @Oznaka): the new Jz_Id.
    KatalogProcedura::registruj(s("s_Jezici_Dodaj"), [](PozivProcedure& p) {
        p.postaviIzlaz(p.skalar(
            s("INSERT INTO Jezici (Jz_Naziv, Jz_Oznaka) VALUES (:Naz, :Ozn) RETURNING Jz_Id"),
            {{s("Naz"), par(p, 0)}, {s("Ozn"), par(p, 1)}}));
    });
    // (@Naziv): the first language of that name, letter case ignored (the name comes from the
    // settings file); none when there is no such language.
    KatalogProcedura::registruj(s("s_Jezici_Nadji_Po_Nazivu"), [](PozivProcedure& p) {
        p.postaviIzlaz(
            p.skalar(s("SELECT MIN(Jz_Id) FROM Jezici WHERE UPPER(Jz_Naziv) = UPPER(:Naz)"),
                     {{s("Naz"), tekstJeziciProcedures(p, 0)}}));
    });
    // (@Fraza, @JzId): the translation; the phrase itself when it has none.
    KatalogProcedura::registruj(s("s_Jezici_Prevedi_Frazu"), [](PozivProcedure& p) {
        const QString fraza = tekstJeziciProcedures(p, 0);
        const QVariant prevod =
            p.skalar(s("SELECT p.Prev_Tekst FROM Labele l JOIN Prevodi p ON p.Lbl_Id = l.Lbl_Id"
                       " WHERE l.Lbl_NAZIV = :Fr AND p.Jz_Id = :Jz"),
                     {{s("Fr"), fraza}, {s("Jz"), ceo(p, 1)}});
        const QString t = prevod.isNull() ? QString() : prevod.toString();
        p.postaviIzlaz(t.isEmpty() ? fraza : t);
    });
    // (lngJzIdZaIzbor): every phrase with its translation, Null when none.
    KatalogProcedura::registruj(s("s_Labele_Lista"), [](PozivProcedure& p) {
        p.vratiSkup(p.upit(kLabele + s(" ORDER BY l.Lbl_Id"), {{s("Jz"), ceo(p, 0)}}));
    });
    // (@LblId, lngJzIdZaIzbor)
    KatalogProcedura::registruj(s("s_Labele_Vidi"), [](PozivProcedure& p) {
        p.vratiSkup(p.upit(kLabele + s(" WHERE l.Lbl_Id = :Lbl"),
                           {{s("Jz"), ceo(p, 1)}, {s("Lbl"), ceo(p, 0)}}));
    });
    // (@Naziv, lngJzIdZaIzbor, @Prevod): the phrase (an existing one of the same text is reused)
    // with its translation; the Lbl_Id.
    KatalogProcedura::registruj(s("s_Labele_Dodaj"), [](PozivProcedure& p) {
        const QString naziv = tekstJeziciProcedures(p, 0);
        proveriNaziv(naziv);
        QVariant id =
            p.skalar(s("SELECT Lbl_Id FROM Labele WHERE Lbl_NAZIV = :Naz"), {{s("Naz"), naziv}});
        if (id.isNull())
            id = p.skalar(s("INSERT INTO Labele (Lbl_NAZIV) VALUES (:Naz) RETURNING Lbl_Id"),
                          {{s("Naz"), naziv}});
        postaviPrevod(p, id, ceo(p, 1), tekstJeziciProcedures(p, 2));
        p.postaviIzlaz(id);
    });
    // (@LblId, @Naziv, lngJzIdZaIzbor, @Prevod)
    KatalogProcedura::registruj(s("s_Labele_Izmeni"), [](PozivProcedure& p) {
        const QString naziv = tekstJeziciProcedures(p, 1);
        proveriNaziv(naziv);
        const int id = ceo(p, 0);
        if (p.izvrsi(s("UPDATE Labele SET Lbl_NAZIV = :Naz WHERE Lbl_Id = :Lbl"),
                     {{s("Naz"), naziv}, {s("Lbl"), id}}) == 0)
            throw Greska(s("Labele"), s("Fraza ne postoji."));
        postaviPrevod(p, id, ceo(p, 2), tekstJeziciProcedures(p, 3));
    });
    // (@LblId): the phrase with its translations.
    KatalogProcedura::registruj(s("s_Labele_Brisi"), [](PozivProcedure& p) {
        const Sql::Vezivanja v = {{s("Lbl"), ceo(p, 0)}};
        p.izvrsi(s("DELETE FROM Prevodi WHERE Lbl_Id = :Lbl"), v);
        p.izvrsi(s("DELETE FROM Labele WHERE Lbl_Id = :Lbl"), v);
    });
}

}  // namespace zorel::core::jezici
