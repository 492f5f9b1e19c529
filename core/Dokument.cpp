/*
 * Keeps the register of declared documents and turns their field tables into add and change
 * procedures. Each registruj function builds its SQL text and the list of fields to bind once,
 * then registers a closure holding copies of both, so the caller's tables need not outlive the
 * call. When the procedure runs, vezivanje converts its parameters field by field and the closure
 * executes the prepared text. The variants with Posalji demand exactly one affected row and throw
 * Greska otherwise, or leave that check to the server in a pipeline; the others give the new key
 * or the row count as output.
 */
#include "core/Dokument.h"
#include "core/DokumentPosalji.h"

#include "data/Cevovod.h"
#include "data/Greska.h"
#include "data/KatalogProcedura.h"
#include "data/ParametriProcedure.h"
#include "data/Sql.h"
#include "data/Transakcija.h"
#include "data/Upisnik.h"

#include <algorithm>

namespace zorel::dokument {
namespace {

// Created on first use, so documents may be declared during static initialisation, whatever the
// order of the source files.
Upisnik<QString, Opis>& dokumenti() {
    static Upisnik<QString, Opis> u(QStringLiteral("dokument"));
    return u;
}

// One parameter bound as its field stores it.
Sql::Vez vezivanje(const PozivProcedure& p, const OpisPolja& f) {
    namespace pp = ParametriProcedure;
    // Held in a local because the calls below take a pointer into it.
    const QByteArray ime = f.parametar.toLatin1();
    switch (f.vrsta) {
        case zapis::Vrsta::Tekst: {
            Sql::Vez v = pp::tekst(p, ime.constData(), f.sirina > 0 ? f.sirina : 4000);
            const QString t = v.vrednost.toString();
            // Null turns both an empty and a null text into Null, Tekst replaces only a null one,
            // and Kako leaves what pp::tekst gave.
            if (f.prazan == Prazan::Null && t.isEmpty()) v.vrednost = QVariant();
            if (f.prazan == Prazan::Tekst && t.isNull()) v.vrednost = QString(QLatin1String(""));
            return v;
        }
        case zapis::Vrsta::Id:
            return pp::id(p, ime.constData());
        case zapis::Vrsta::Datum:
            // A time of day lies on the zero date, which counts as empty for an ordinary date, so
            // it is bound as received.
            if (f.vreme) return {f.parametar, p.p(f.parametar)};
            return pp::datum(p, ime.constData());
        case zapis::Vrsta::Logicki:
            return pp::logicki(p, ime.constData());
        case zapis::Vrsta::Broj:
            break;
    }
    return f.ceo ? pp::ceo(p, ime.constData()) : pp::broj(p, ime.constData());
}

// A field without a parameter has nothing to bind and is left out even when its place is one the
// procedure writes.
bool pise(const OpisPolja& f, bool dodaj) {
    return !f.parametar.isEmpty() && dokument::pise(f.mesto, dodaj);
}

QString mesto(const QString& parametar) { return QLatin1Char(':') + parametar; }

}  // namespace

void prijavi(Opis o) {
    // Copied before the move: the order in which arguments are evaluated is not fixed, so o.kod
    // could otherwise be read after o was emptied.
    const QString kod = o.kod;
    dokumenti().registruj(kod, std::move(o));
}

void odjavi(const QString& kod) { dokumenti().odjavi(kod); }

const Opis* nadji(const QString& kod) { return dokumenti().nadji(kod); }

std::vector<const Opis*> prijavljeni() {
    // Holds addresses of register entries, not copies, so a pointer must not be used after its
    // document is withdrawn by odjavi.
    std::vector<const Opis*> v;
    for (const auto& [kod, o] : dokumenti().unosi()) v.push_back(&o);
    return v;
}

std::vector<OpisPolja> uMestu(std::span<const OpisPolja> polja, std::initializer_list<Mesto> m) {
    std::vector<OpisPolja> v;
    // The result follows the order of `polja`, not that of the places asked for.
    for (const OpisPolja& f : polja)
        if (std::find(m.begin(), m.end(), f.mesto) != m.end()) v.push_back(f);
    return v;
}

Dodatna firmaDokumenta() {
    OpisPolja f;
    f.parametar = QStringLiteral("KomId");
    f.vrsta = zapis::Vrsta::Broj;
    f.ceo = true;
    // The placeholder in the expression must match the parameter's name, as the value is bound
    // under that name.
    return {QStringLiteral("Kom_Id"), QStringLiteral(":KomId"), {f}};
}

namespace {
// The INSERT of an add procedure (without RETURNING) and the fields it binds, in order.
std::pair<QString, std::vector<OpisPolja>> upisDodavanja(const Tabela& t,
                                                         std::span<const OpisPolja> polja,
                                                         const std::vector<Dodatna>& dodatne) {
    // The columns and values must grow in step. Fields RobId and KolUl with firmaDokumenta give
    // "(Rob_Id, Sispr_Kol_Ul, Kom_Id) VALUES (:RobId, :KolUl, :KomId)".
    QStringList kolone, vrednosti;
    std::vector<OpisPolja> vezane;
    for (const OpisPolja& f : polja)
        if (pise(f, true)) {
            kolone << f.kolona;
            vrednosti << mesto(f.parametar);
            vezane.push_back(f);
        }
    // One column and one expression each, but any number of parameters, so `vezane` may differ in
    // length from the columns.
    for (const Dodatna& d : dodatne) {
        kolone << d.kolona;
        vrednosti << d.izraz;
        vezane.insert(vezane.end(), d.parametri.begin(), d.parametri.end());
    }
    return {QStringLiteral("INSERT INTO ") + t.ime + QStringLiteral(" (") +
                kolone.join(QStringLiteral(", ")) + QStringLiteral(") VALUES (") +
                vrednosti.join(QStringLiteral(", ")) + QLatin1Char(')'),
            std::move(vezane)};
}
}  // namespace

void registrujDodaj(const QString& ime, const Tabela& t, std::span<const OpisPolja> polja,
                    std::vector<Dodatna> dodatne, PosleDodavanja posle) {
    auto [upis, vezane] = upisDodavanja(t, polja, dodatne);
    const QString sql = upis + QStringLiteral(" RETURNING ") + t.kljuc;
    KatalogProcedura::registruj(ime, [sql, vezane, posle](PozivProcedure& p) {
        Sql::Vezivanja v;
        for (const OpisPolja& f : vezane) v.push_back(vezivanje(p, f));
        // RETURNING makes the INSERT yield the new key as a single value, with no second query.
        const QVariant id = p.skalar(sql, v);
        // Runs before the output is set, so if it throws, the procedure reports no key.
        if (posle) posle(p, id);
        p.postaviIzlaz(id);
    });
}

void registrujPosalji(const QString& ime, const Tabela& t, std::span<const OpisPolja> polja) {
    auto [upis, vezane] = upisDodavanja(t, polja, {});
    // PostgreSQL: a count other than one fails the statement itself (an invalid cast), so that
    // it may go with the commit.
    const QString uCevovodu =
        QStringLiteral("WITH r AS (") + upis +
        QStringLiteral(
            " RETURNING 1) SELECT CASE WHEN z.n = 1 THEN 1 ELSE CAST(CAST(z.n AS "
            "text) || ' redova' AS bigint) END FROM (SELECT COUNT(*) AS n FROM r) AS z");
    // Shared by both paths, so a missing row is reported with the same source and message. In the
    // pipeline a count of 0 becomes CAST('0 redova' AS bigint), which the server refuses, while 1
    // passes as 1.
    const Cevovod::Ocekivano jedan{1, t.ime, QStringLiteral("Red nije dodat."), true};
    KatalogProcedura::registruj(ime, [upis, uCevovodu, vezane, jedan](PozivProcedure& p) {
        Sql::Vezivanja v;
        for (const OpisPolja& f : vezane) v.push_back(vezivanje(p, f));
        const QSqlDatabase db = p.db();
        // Inside both a transaction and a pipeline the statement is only sent, and its outcome is
        // not known on return. Otherwise the plain INSERT runs at once and its row count is
        // checked here.
        if (Transakcija::uToku(db) && Cevovod::uToku(db.driver())) {
            Sql::posalji(db, uCevovodu, v, &jedan);
            return;
        }
        if (p.izvrsi(upis, v) != 1) throw Greska(jedan.modul, jedan.opis);
    });
}

namespace {
// The UPDATE of the Upis fields by the key's parameter, and the fields it binds in order.
std::pair<QString, std::vector<OpisPolja>> upisIzmene(const Tabela& t,
                                                      std::span<const OpisPolja> polja) {
    QStringList dodele;
    std::vector<OpisPolja> vezane;
    // Takes the Izmeni fields as well as the Upis ones. At least one field must qualify, since SET
    // needs an assignment.
    for (const OpisPolja& f : polja)
        if (pise(f, false)) {
            dodele << f.kolona + QStringLiteral(" = ") + mesto(f.parametar);
            vezane.push_back(f);
        }
    // Bound last because its placeholder stands in WHERE, after the assignments. Callers may still
    // pass the key first: values are looked up by parameter name.
    OpisPolja kljuc;
    kljuc.parametar = t.parametarKljuca;
    kljuc.vrsta = zapis::Vrsta::Broj;
    kljuc.ceo = true;
    vezane.push_back(kljuc);
    return {QStringLiteral("UPDATE ") + t.ime + QStringLiteral(" SET ") +
                dodele.join(QStringLiteral(", ")) + QStringLiteral(" WHERE ") + t.kljuc +
                QStringLiteral(" = ") + mesto(t.parametarKljuca),
            std::move(vezane)};
}
}  // namespace

void registrujIzmeni(const QString& ime, const Tabela& t, std::span<const OpisPolja> polja) {
    auto [sql, vezane] = upisIzmene(t, polja);
    KatalogProcedura::registruj(ime, [sql, vezane](PozivProcedure& p) {
        Sql::Vezivanja v;
        for (const OpisPolja& f : vezane) v.push_back(vezivanje(p, f));
        // A key that matches no row is no error here: the output is 0 and the caller has to judge
        // it.
        p.postaviIzlaz(p.izvrsi(sql, v));
    });
}

void registrujIzmeniPosalji(const QString& ime, const Tabela& t, std::span<const OpisPolja> polja) {
    auto [sql, vezane] = upisIzmene(t, polja);
    // Copied out because `t` is a reference that may be gone when the procedure runs.
    const QString izvor = t.ime;
    KatalogProcedura::registruj(ime, [sql, vezane, izvor](PozivProcedure& p) {
        Sql::Vezivanja v;
        for (const OpisPolja& f : vezane) v.push_back(vezivanje(p, f));
        // Unlike registrujIzmeni, this sets no output: a change that did not take is raised as an
        // error carrying the table's name.
        if (!Sql::izmeniJedanRed(p.db(), sql, v, izvor))
            throw Greska(izvor, QStringLiteral("Red nije izmenjen."));
    });
}

}  // namespace zorel::dokument
