/*
 * Reads and writes the class metadata through stored procedures and runs the SQL texts kept for
 * classes. List and view members put their rows in a recordset member, closed after a failure;
 * adds return an id, changes and deletes a truth value, all by way of four small helpers. Stored
 * texts go another way: tekstSql fetches one, SaUslovom adds a condition, oblik checks its shape
 * and citaj runs it, and failures there are thrown as Greska. The grid members at the end combine
 * id lookups, adds and lists to match grid columns with registered properties.
 */
#include "ui/klase/clsKlase.h"

#include "core/Parametri.h"
#include "core/PoziviClana.h"
#include "core/Zaokruzi.h"
#include "core/modBaza.h"
#include "core/modOpsti.h"
#include "core/modStandardneFunkcije.h"
#include "data/Dijalekt.h"
#include "data/Greska.h"
#include "data/Sesija.h"
#include "data/SqlNaredbe.h"
#include "data/modFont.h"

#include <QRegularExpression>

namespace zorel {
namespace {

const QString kIzvorKlase = QStringLiteral("BUS.Klase");
// View kinds as tekstSql passes them on: 1 for IzlistajObjekte, 2 for VidiObjekat, 8 for
// IzlistajObjekteZaIzbor. They have to equal the ids that the SQL texts are stored under.
constexpr int kListaKlase = 1;
constexpr int kObjekat = 2;
constexpr int kIzbor = 8;

using parametri::ceo;
using parametri::firma;
using parametri::istina;
using parametri::logicki;
using parametri::tekst;

// Marked noreturn so that the catch blocks of oblik and citaj can end in it without returning a
// value.
[[noreturn]] void losUpit(const QString& zasto) {
    throw Greska(kIzvorKlase, QStringLiteral("SQL prikaza nije dozvoljen: ") + zasto);
}

}  // namespace

clsKlase::clsKlase(QObject* parent) : QObject(parent) {}

clsKlase::~clsKlase() {
    // The recordsets are closed before the database access is released. A new recordset member has
    // to be added to this list too.
    for (RecordSet* rs :
         {&rsLista, &rsJedno, &rsSvojstva, &rsSvojstvo, &rsPrikaziSvojstava, &rsPrikazSvojstva,
          &rsPrikazi, &rsPrikaz, &rsSQLi, &rsSQL, &rsParametri, &rsParametar, &rsVrstePrikaza,
          &rsTipoviSvojstava, &rsObjekti, &rsObjekat})
        modStandardneFunkcije::ZatvoriRs(*rs);
    dba_.reset();
}

DBAccess& clsKlase::dba() {
    // Created on first use; members that work straight on modBaza::cnBaza(), such as ProveriUpit,
    // do not need it.
    if (!dba_) dba_ = std::make_unique<DBAccess>();
    return *dba_;
}

RecordSet clsKlase::lista(const QString& clan, const QString& procedura,
                          const modOpsti::ListaParametara& p) {
    // The fallback for a failed read is a closed RecordSet, so callers test IsOpen before Eof:
    // closed means failure, open and at Eof means no rows.
    return modOpsti::Tiho(kIzvorKlase, clan, RecordSet(),
                          [&] { return dba().RunSPReturnRS(procedura, p); });
}

// RunSP reports a failed procedure itself and returns false: the member then fails too.
int clsKlase::izmena(const QString& clan, const QString& procedura,
                     const modOpsti::ListaParametara& p) {
    // Success is -1 and failure 0, so the result can stand in a condition.
    return modOpsti::Prijavljeno(kIzvorKlase, clan, 0,
                                 [&] { return dba().RunSP(procedura, p) ? -1 : 0; });
}

// Returns the same values as izmena but goes through Tiho instead of Prijavljeno, which leaves the
// message to the caller, as F_Klase_List::Brisi does.
int clsKlase::brisanje(const QString& clan, const QString& procedura,
                       const modOpsti::ListaParametara& p) {
    return modOpsti::Tiho(kIzvorKlase, clan, 0, [&] { return dba().RunSP(procedura, p) ? -1 : 0; });
}

// Three outcomes: a procedure result of 17 comes back as 17, a result of 0 as -1, and an exception
// as 0. Callers must therefore test for a value above 0; as a plain condition -1 would pass for
// success.
int clsKlase::novi(const QString& clan, const QString& procedura,
                   const modOpsti::ListaParametara& p) {
    return modOpsti::Prijavljeno(kIzvorKlase, clan, 0, [&] {
        const int id = dba().RunSPReturnInteger(procedura, p);
        return id == 0 ? -1 : id;
    });
}

// ---- Classes

int clsKlase::Izlistaj() {
    // The 0 returned here, as by the other members that fill a recordset, says nothing about
    // success.
    rsLista = lista(QStringLiteral("Izlistaj"), QStringLiteral("s_Klase_Lista"), {});
    return 0;
}
int clsKlase::Vidi(int id) {
    rsJedno = lista(QStringLiteral("Vidi"), QStringLiteral("s_Klase_Vidi"), {ceo("@KlsId", id)});
    return 0;
}
// The lengths 50, 70 and 50 go along as the parameter sizes. prikazListe uses this with parent 0
// and the same text for name and description.
int clsKlase::Dodaj(int roditelj, const QString& ime, const QString& naziv, const QString& tabela,
                    int tip) {
    return novi(QStringLiteral("Dodaj"), QStringLiteral("s_Klase_Dodaj"),
                {ceo("@KlsIdRoditelj", roditelj), tekst("@Ime", 50, ime),
                 tekst("@Naziv", 70, naziv), tekst("@Tabela", 50, tabela), ceo("@Tip", tip)});
}
int clsKlase::Izmeni(int id, int roditelj, const QString& ime, const QString& naziv,
                     const QString& tabela, int tip) {
    return izmena(QStringLiteral("Izmeni"), QStringLiteral("s_Klase_Izmeni"),
                  {ceo("@KlsId", id), ceo("@KlsIdRoditelj", roditelj), tekst("@Ime", 50, ime),
                   tekst("@Naziv", 70, naziv), tekst("@Tabela", 50, tabela), ceo("@Tip", tip)});
}
int clsKlase::Brisi(int id) {
    return brisanje(QStringLiteral("Brisi"), QStringLiteral("s_Klase_Brisi"), {ceo("@KlsId", id)});
}
int clsKlase::DajId(const QString& ime) {
    // Going through novi, a result of 0 from the procedure arrives as -1, not 0, which is why
    // prikazListe tests for less than 1.
    return novi(QStringLiteral("DajId"), QStringLiteral("s_Klase_Daj_Id"),
                {tekst("@Ime", 50, ime)});
}

// ---- Properties

int clsKlase::IzlistajSvojstva(int kls, int vp, int pri) {
    // Four members fill rsSvojstva: this one, the list by view kind, the list for picking and the
    // linked properties. Each call replaces what the previous one left, so take a copy before
    // calling another.
    rsSvojstva = lista(QStringLiteral("IzlistajSvojstva"), QStringLiteral("s_Svojstva_Lista"),
                       {ceo("@KlsId", kls), ceo("@VpId", vp), ceo("@PriId", pri)});
    return 0;
}
int clsKlase::IzlistajSvojstvaPoVrstiPrikaza(int kls, int vp, int pri) {
    rsSvojstva = lista(QStringLiteral("IzlistajSvojstvaPoVrstiPrikaza"),
                       QStringLiteral("s_Svojstva_Lista_Po_Vrsti_Prikaza"),
                       {ceo("@KlsId", kls), ceo("@VpId", vp), ceo("@PriId", pri)});
    return 0;
}
int clsKlase::IzlistajSvojstvaZaIzbor(int kls) {
    rsSvojstva = lista(QStringLiteral("IzlistajSvojstvaZaIzbor"),
                       QStringLiteral("s_Svojstva_Izbor"), {ceo("@KlsId", kls)});
    return 0;
}
int clsKlase::VidiSvojstvo(int svoj, int vp, int pri) {
    rsSvojstvo = lista(QStringLiteral("VidiSvojstvo"), QStringLiteral("s_Svojstva_Vidi"),
                       {ceo("@SvojId", svoj), ceo("@VpId", vp), ceo("@PriId", pri)});
    return 0;
}
int clsKlase::DodajSvojstvo(int kls, int ts, const QString& ime, const QString& naziv,
                            const QString& polje) {
    return novi(QStringLiteral("DodajSvojstvo"), QStringLiteral("s_Svojstva_Dodaj"),
                {ceo("@KlsId", kls), ceo("@TsId", ts), tekst("@Ime", 50, ime),
                 tekst("@Naziv", 70, naziv), tekst("@Polje", 50, polje)});
}
int clsKlase::IzmeniSvojstvo(int svoj, int ts, const QString& ime, const QString& naziv,
                             const QString& polje) {
    return izmena(QStringLiteral("IzmeniSvojstvo"), QStringLiteral("s_Svojstva_Izmeni"),
                  {ceo("@SvojId", svoj), ceo("@TsId", ts), tekst("@Ime", 50, ime),
                   tekst("@Naziv", 70, naziv), tekst("@Polje", 50, polje)});
}
int clsKlase::BrisiSvojstvo(int svoj) {
    return brisanje(QStringLiteral("BrisiSvojstvo"), QStringLiteral("s_Svojstva_Brisi"),
                    {ceo("@SvojId", svoj)});
}
// Replaces the property list in rsSvojstva, so a caller that shows both lists has to take the
// first one out before this call.
int clsKlase::IzlistajVezanaSvojstva(int svoj) {
    rsSvojstva = lista(QStringLiteral("IzlistajVezanaSvojstva"),
                       QStringLiteral("s_Svojstva_Vezana_Lista"), {ceo("@SvojId", svoj)});
    return 0;
}
int clsKlase::DodajSvojstvoSvojstvo(int tv, int levo, int desno) {
    return novi(QStringLiteral("DodajSvojstvoSvojstvo"),
                QStringLiteral("s_Svojstvo_Svojstvo_Dodaj"),
                {ceo("@TvId", tv), ceo("@SvojIdLevo", levo), ceo("@SvojIdDesno", desno)});
}
// Takes the id of the link itself, not of either property it joins.
int clsKlase::BrisiSvojstvoSvojstvo(int ss) {
    return brisanje(QStringLiteral("BrisiSvojstvoSvojstvo"),
                    QStringLiteral("s_Svojstvo_Svojstvo_Brisi"), {ceo("@SsId", ss)});
}

// ---- View kinds and property types

int clsKlase::IzlistajVrstePrikaza() {
    rsVrstePrikaza =
        lista(QStringLiteral("IzlistajVrstePrikaza"), QStringLiteral("s_Vrste_Prikaza_Lista"), {});
    return 0;
}
int clsKlase::DajVpId(const QString& vp) {
    return novi(QStringLiteral("DajVpId"), QStringLiteral("s_Vrste_Prikaza_Daj_Id"),
                {tekst("@Naziv", 50, vp)});
}
int clsKlase::IzlistajTipoveSvojstava() {
    rsTipoviSvojstava = lista(QStringLiteral("IzlistajTipoveSvojstava"),
                              QStringLiteral("s_Tipovi_Svojstava_Lista"), {});
    return 0;
}

// ---- View columns

int clsKlase::IzlistajPrikazeSvojstava(int svoj, int vp) {
    rsPrikaziSvojstava =
        lista(QStringLiteral("IzlistajPrikazeSvojstava"), QStringLiteral("s_Prikaz_Svojstva_Lista"),
              {ceo("@SvojId", svoj), ceo("@VpId", vp)});
    return 0;
}
int clsKlase::VidiPrikazSvojstva(int psv) {
    rsPrikazSvojstva = lista(QStringLiteral("VidiPrikazSvojstva"),
                             QStringLiteral("s_Prikaz_Svojstva_Vidi"), {ceo("@PsvId", psv)});
    return 0;
}
// Sends neither the Zbirno nor the Aktivno flag; those are set through IzmeniPrikazSvojstva.
int clsKlase::DodajPrikazSvojstva(int svoj, int vp, int pri, int rbr, const QString& labela,
                                  int sirina, bool grupisati) {
    return novi(QStringLiteral("DodajPrikazSvojstva"), QStringLiteral("s_Prikaz_Svojstva_Dodaj"),
                {ceo("@SvojId", svoj), ceo("@VpId", vp), ceo("@PriId", pri), ceo("@RedBr", rbr),
                 tekst("@Labela", 150, labela), ceo("@Sirina", sirina),
                 istina("@Grupisati", grupisati, AdoTip::adInteger)});
}
// psv identifies the property's place in a view, not the property. All the fields are sent
// together, so a caller changing one has to pass the present values of the others.
int clsKlase::IzmeniPrikazSvojstva(int psv, int rbr, const QString& labela, int sirina, bool zbirno,
                                   bool grupisati, bool aktivno) {
    return izmena(
        QStringLiteral("IzmeniPrikazSvojstva"), QStringLiteral("s_Prikaz_Svojstva_Izmeni"),
        {ceo("@PsvId", psv), ceo("@RedBr", rbr), tekst("@Labela", 150, labela),
         ceo("@Sirina", sirina), logicki("@Zbirno", zbirno),
         istina("@Grupisati", grupisati, AdoTip::adInteger), logicki("@Aktivno", aktivno)});
}
int clsKlase::BrisiPrikazSvojstva(int psv) {
    return brisanje(QStringLiteral("BrisiPrikazSvojstva"),
                    QStringLiteral("s_Prikaz_Svojstva_Brisi"), {ceo("@PsvId", psv)});
}

// ---- Class parameters

int clsKlase::IzlistajParametre(int kls) {
    rsParametri = lista(QStringLiteral("IzlistajParametre"),
                        QStringLiteral("s_Parametri_Klasa_Lista"), {ceo("@KlsId", kls), firma()});
    return 0;
}
int clsKlase::VidiParametar(int pkl) {
    rsParametar = lista(QStringLiteral("VidiParametar"), QStringLiteral("s_Parametri_Klasa_Vidi"),
                        {ceo("@PklId", pkl)});
    return 0;
}
int clsKlase::DodajParametar(int kls, const QString& naziv, const QString& sadrzaj) {
    // The owner is taken from the session, not from the caller, so a new parameter goes to
    // whatever lngKomId holds at that moment.
    return novi(QStringLiteral("DodajParametar"), QStringLiteral("s_Parametri_Klasa_Dodaj"),
                {ceo("@KlsId", kls), ceo("@komId", sesija().lngKomId), tekst("@Naziv", 50, naziv),
                 tekst("@Sadrzaj", 500, sadrzaj)});
}
int clsKlase::IzmeniParametar(int pkl, const QString& sadrzaj, bool opsti) {
    return izmena(QStringLiteral("IzmeniParametar"), QStringLiteral("s_Parametri_Klasa_Izmeni"),
                  {ceo("@PklId", pkl), firma(), tekst("@Sadrzaj", 500, sadrzaj),
                   logicki("@OpstiParametar", opsti)});
}
int clsKlase::BrisiParametar(int pkl) {
    return brisanje(QStringLiteral("BrisiParametar"), QStringLiteral("s_Parametri_Klasa_Brisi"),
                    {ceo("@PklId", pkl)});
}
QString clsKlase::DajSadrzajParametra(const QString& klasa, const QString& naziv) {
    try {
        return dba().RunSPReturnString(
            QStringLiteral("s_Parametri_Klasa_Daj_Sadrzaj"),
            {tekst("@Klasa", 8, klasa), firma(), tekst("@Naziv", 50, naziv)});
    } catch (const Greska& g) {
        modOpsti::PrijaviGresku(g, kIzvorKlase, QStringLiteral("DajSadrzajParametra"));
    } catch (const std::exception& e) {
        modOpsti::PrijaviGresku(e, kIzvorKlase, QStringLiteral("DajSadrzajParametra"));
    }
    // Reached only after an error was reported. The empty text looks the same as an empty
    // parameter to a caller that tests isEmpty.
    return QString();
}

// ---- SQL texts

int clsKlase::IzlistajSQL(int kls, int vp) {
    rsSQLi = lista(QStringLiteral("IzlistajSQL"), QStringLiteral("s_SQL_Za_Prikaz_Lista"),
                   {ceo("@KlsId", kls), ceo("@VpId", vp)});
    return 0;
}
int clsKlase::VidiSQL(int szp) {
    rsSQL = lista(QStringLiteral("VidiSQL"), QStringLiteral("s_SQL_Za_Prikaz_Vidi"),
                  {ceo("@SzpId", szp)});
    return 0;
}
int clsKlase::DodajSQL(int kls, int vp, const QString& sql) {
    return novi(QStringLiteral("DodajSQL"), QStringLiteral("s_SQL_Za_Prikaz_Dodaj"),
                {ceo("@KlsId", kls), ceo("@VpId", vp), tekst("@SQL", 500, sql)});
}
int clsKlase::IzmeniSQL(int szp, const QString& sql) {
    return izmena(QStringLiteral("IzmeniSQL"), QStringLiteral("s_SQL_Za_Prikaz_Izmeni"),
                  {ceo("@SzpId", szp), tekst("@SQL", 500, sql)});
}
int clsKlase::BrisiSQL(int szp) {
    return brisanje(QStringLiteral("BrisiSQL"), QStringLiteral("s_SQL_Za_Prikaz_Brisi"),
                    {ceo("@SzpId", szp)});
}
// Finds the text by class and view kind instead of its own id, and returns a plain bool. False
// covers both a procedure that failed and an exception, which is reported here.
bool clsKlase::AzurirajSQL(int kls, int vp, const QString& sql) {
    try {
        return dba().RunSP(QStringLiteral("s_SQL_Za_Prikaz_Azuriraj"),
                           {ceo("@KlsId", kls), ceo("@VpId", vp), tekst("@SQL", 1000, sql)});
    } catch (const Greska& g) {
        modOpsti::PrijaviGresku(g, kIzvorKlase, QStringLiteral("AzurirajSQL"));
    } catch (const std::exception& e) {
        modOpsti::PrijaviGresku(e, kIzvorKlase, QStringLiteral("AzurirajSQL"));
    }
    return false;
}

// ---- Views

int clsKlase::IzlistajPrikaze(int kls, int vp) {
    rsPrikazi = lista(QStringLiteral("IzlistajPrikaze"), QStringLiteral("s_Prikazi_Lista"),
                      {ceo("@KlsId", kls), ceo("@VpId", vp)});
    return 0;
}
int clsKlase::VidiPrikaz(int pri) {
    rsPrikaz =
        lista(QStringLiteral("VidiPrikaz"), QStringLiteral("s_Prikazi_Vidi"), {ceo("@PriId", pri)});
    return 0;
}
int clsKlase::DodajPrikaz(int kls, int vp, const QString& naziv, const QString& opis,
                          const QString& sql) {
    return novi(QStringLiteral("DodajPrikaz"), QStringLiteral("s_Prikazi_Dodaj"),
                {ceo("@KlsId", kls), ceo("@VpId", vp), tekst("@Naziv", 150, naziv),
                 tekst("@Opis", 500, opis), tekst("@SQL", 1000, sql)});
}
int clsKlase::IzmeniPrikaz(int pri, const QString& naziv, const QString& opis, const QString& sql) {
    return izmena(QStringLiteral("IzmeniPrikaz"), QStringLiteral("s_Prikazi_Izmeni"),
                  {ceo("@PriId", pri), tekst("@Naziv", 150, naziv), tekst("@Opis", 500, opis),
                   tekst("@SQL", 1000, sql)});
}
int clsKlase::BrisiPrikaz(int pri) {
    return brisanje(QStringLiteral("BrisiPrikaz"), QStringLiteral("s_Prikazi_Brisi"),
                    {ceo("@PriId", pri)});
}

// ---- Stored SQL texts

// The shape of a stored text: one statement that is a query. Whether it writes is the engine's
// judgement when it runs, read-only.
QString clsKlase::oblik(const QString& sql) {
    QString tekst;
    try {
        // The engine is passed along because the text is read by that engine's rules. A refusal is
        // thrown again through losUpit, so callers get the same message form for any rejected
        // text.
        tekst = SqlNaredbe::jedna(sql, Dijalekt::motor(modBaza::cnBaza()));
    } catch (const Greska& g) {
        losUpit(g.opis());
    }
    // Cuts the text at characters other than letters and underscore and takes the first piece that
    // is not empty. Leading blanks and parentheses are thus skipped: " (select a" gives SELECT,
    // while "selected" gives SELECTED and is refused.
    const QString prva = tekst
                             .section(QRegularExpression(QStringLiteral("[^A-Za-z_]")), 0, 0,
                                      QString::SectionSkipEmpty)
                             .toUpper();
    // WITH is let through because a query may open with common table expressions.
    if (prva != QLatin1String("SELECT") && prva != QLatin1String("WITH"))
        losUpit(QStringLiteral("nije SELECT"));
    return tekst;
}

void clsKlase::ProveriUpit(const QString& sql) {
    // Run once with every parameter Null: the engine judges the text, the rows are dropped.
    const QString tekst = oblik(sql);
    Sql::Vezivanja nule;
    // Names are looked up in the text that oblik returned, since that is the one run below; each
    // gets a binding, so the query can run without values from the caller.
    for (const QString& p : SqlNaredbe::parametri(tekst, Dijalekt::motor(modBaza::cnBaza())))
        nule.append({p, QVariant()});
    citaj(tekst, nule);
}

RecordSet clsKlase::citaj(const QString& sql, const Sql::Vezivanja& parametri) {
    // An engine error becomes the same exception as a refused shape, so callers handle one kind
    // for both.
    try {
        return SqlNaredbe::citaj(modBaza::cnBaza(), sql, parametri);
    } catch (const Greska& g) {
        losUpit(g.opis());
    }
}

QString clsKlase::SaUslovom(const QString& sql, const QString& strWhere, bool grupisanje) {
    // A condition has to stand before GROUP BY. For "SELECT a FROM t GROUP BY a" p is 16, and "
    // WHERE b = :x" goes in there, followed by a space and the rest. strWhere must bring its own
    // leading space and keyword, because it is joined on as it is.
    const qsizetype p = grupisanje ? sql.toUpper().indexOf(QLatin1String("GROUP BY")) : -1;
    if (p < 0) return sql + strWhere;
    return sql.left(p) + strWhere + QLatin1Char(' ') + sql.mid(p);
}

QString clsKlase::tekstSql(int kls, int vp) {
    // Refreshes rsJedno as well, so after an object list the class's own record is at hand. rsSQLi
    // is left filled too.
    Vidi(kls);
    IzlistajSQL(kls, vp);
    if (!rsSQLi.IsOpen() || rsSQLi.Eof())
        throw Greska(kIzvorKlase,
                     QStringLiteral("Klasa nema SQL za prikaz ") + QString::number(vp));
    // Takes the first text of the list; any further rows for the same class and kind are ignored.
    return rsSQLi.value(QStringLiteral("Szp_SQL")).toString();
}

void clsKlase::IzlistajObjekte(int kls, const QString& strWhere, const Sql::Vezivanja& parametri) {
    // Closed before the new query is prepared: if any step below throws, the member is left closed
    // instead of holding the objects of an earlier class.
    modStandardneFunkcije::ZatvoriRs(rsObjekti);
    // The shape is checked after the condition is joined on, so the check covers the whole text
    // that runs. Values for names in the condition travel in parametri.
    rsObjekti = citaj(oblik(SaUslovom(tekstSql(kls, kListaKlase), strWhere, true)), parametri);
}

void clsKlase::IzlistajObjekteZaIzbor(int kls, const QString& strWhere,
                                      const Sql::Vezivanja& parametri) {
    modStandardneFunkcije::ZatvoriRs(rsObjekti);
    // With false the condition goes to the very end and GROUP BY is not looked for, unlike in
    // IzlistajObjekte.
    rsObjekti = citaj(oblik(SaUslovom(tekstSql(kls, kIzbor), strWhere, false)), parametri);
}

void clsKlase::VidiObjekat(int kls, const QString& strPK, int id) {
    modStandardneFunkcije::ZatvoriRs(rsObjekat);
    // A column name cannot be bound, so strPK is quoted as an identifier, while the id is bound as
    // :ObjId. The stored text must end where a WHERE clause can follow, so it may have neither its
    // own WHERE nor a GROUP BY.
    const QString sql = tekstSql(kls, kObjekat) + QStringLiteral(" Where ") +
                        Dijalekt::navedi(strPK) + QStringLiteral(" = :ObjId");
    rsObjekat = citaj(oblik(sql), {{QStringLiteral("ObjId"), id}});
}

QStringList clsKlase::PoljaUpita(const QString& sql) {
    // The names come from a result without rows: the text is wrapped as a subquery under a
    // condition that is never true, so the engine describes the columns and returns no data. This
    // works because oblik lets through a single query.
    const QString tekst = oblik(sql);
    // The line break keeps a trailing comment from swallowing the closing parenthesis.
    const RecordSet rs =
        citaj(QStringLiteral("SELECT * FROM (") + tekst + QStringLiteral("\n) q WHERE 1 = 0"), {});
    QStringList polja;
    for (int i = 0; i < rs.FieldCount(); ++i) polja << rs.definicija(i).ime;
    return polja;
}

// ---- Grids

int clsKlase::prikazListe(const QString& klasa, bool registruj, int* vpId, int* priId) {
    // Finds the class, the "Lista" view kind and the first view, and leaves that view's properties
    // in rsSvojstva for the caller. With registruj a missing class or view is added on the way;
    // without it nothing is written and a missing view leaves pri at 0.
    int kls = DajId(klasa);
    if (kls < 1 && registruj) kls = Dodaj(0, klasa, klasa, QString(), 1);
    *vpId = DajVpId(QStringLiteral("Lista"));
    // Has to follow the add above, because the views are looked up by the id it may just have
    // returned.
    IzlistajPrikaze(kls, *vpId);
    int pri = 0;
    if (rsPrikazi.IsOpen() && !rsPrikazi.Eof())
        pri = rsPrikazi.value(QStringLiteral("Pri_Id")).toInt();
    else if (kls > 0 && registruj)
        pri = DodajPrikaz(kls, *vpId, QStringLiteral("Prikaz br. 1"), QString(), QString());
    // Comes last so that the list is read for the view just found or added. vpId must point to a
    // variable, whereas priId may be null.
    IzlistajSvojstva(kls, *vpId, pri);
    if (priId) *priId = pri;
    return kls;
}

void clsKlase::NapuniSvojstvaIzGrida(const QString& klasa, const modRs::KoloneGrida& kolone,
                                     int sirinaGrida) {
    int vp = 0, pri = 0;
    const int kls = prikazListe(klasa, true, &vp, &pri);
    // A class or view that could be neither found nor added ends the work before any property is
    // written.
    if (kls < 1 || pri < 1 || !rsSvojstva.IsOpen()) return;
    RecordSet svojstva = rsSvojstva;
    for (int i = 0; i < kolone.size(); ++i) {
        const modRs::KolonaGrida& k = kolone[i];
        // A column without a field is skipped but still counts in i: if the second of three has
        // none, the others get places 1 and 3.
        if (k.polje.isEmpty()) continue;
        int svoj = 0;
        for (svojstva.MoveFirst(); !svojstva.Eof(); svojstva.MoveNext())
            if (svojstva.value(QStringLiteral("Svoj_Ime")).toString() == k.polje) break;
        // The search stops on the match, so being at Eof means the property is not registered yet.
        if (!svojstva.Eof()) {
            // A property that already has a place in this view is left as it is, so repeated calls
            // do not undo later changes. One without a place keeps its id and gets just the place.
            if (svojstva.value(QStringLiteral("Psv_Id")).toInt() != 0) continue;
            svoj = svojstva.value(QStringLiteral("Svoj_Id")).toInt();
        }
        const QString naslov = modFont::WinUUnicode(modFont::YuUWin(k.naslov));
        // The field name is stored as the property's name too, which is what the search above
        // compares with on the next call.
        if (svoj == 0) svoj = DodajSvojstvo(kls, 0, k.polje, naslov, k.polje);
        // The width is kept as a percentage of the grid: 1500 in a grid of 6000 gives 25. A grid
        // width of 0 or less gives 0, which avoids the division.
        const int sirina =
            sirinaGrida > 0 ? int(ZaokruziNaParno(double(k.sirina) * 100 / sirinaGrida, 0)) : 0;
        // If adding the property failed, svoj is 0 or -1 and just this column is passed over; the
        // loop goes on.
        if (svoj > 0) DodajPrikazSvojstva(svoj, vp, pri, i + 1, naslov, sirina, false);
    }
}

// prikazi allows columns to be turned on, sakrij allows them to be turned off. A column whose
// field matches no registered property keeps the visibility it came with.
void clsKlase::vidljivost(const QString& klasa, modRs::KoloneGrida& kolone, bool registruj,
                          bool prikazi, bool sakrij) {
    int vp = 0;
    prikazListe(klasa, registruj, &vp, nullptr);
    if (!rsSvojstva.IsOpen()) return;
    RecordSet svojstva = rsSvojstva;
    for (svojstva.MoveFirst(); !svojstva.Eof(); svojstva.MoveNext()) {
        const QString ime = svojstva.value(QStringLiteral("Svoj_Ime")).toString();
        // Kept as a QVariant because Null, meaning no value for this view, has to be told apart
        // from a stored false below.
        const QVariant a = svojstva.value(QStringLiteral("Psv_Aktivno"));
        const bool aktivno = modStandardneFunkcije::DajLogickoPolja(a);
        for (modRs::KolonaGrida& k : kolone) {
            // The loop does not stop at a match, so several columns over the same field are set
            // alike.
            if (k.polje != ime) continue;
            if (aktivno && prikazi) k.vidljiva = true;
            // With both flags set, a Null hides the column just as a false does. With sakrij alone
            // a false hides it, but a Null leaves it unchanged.
            if (!aktivno && sakrij && (prikazi || !a.isNull())) k.vidljiva = false;
        }
    }
}

void clsKlase::PodesiVidljivostKolonaUGridu(const QString& klasa, modRs::KoloneGrida& kolone,
                                            bool registruj) {
    vidljivost(klasa, kolone, registruj, true, true);
}
void clsKlase::PodesiVidljiveKolone(const QString& klasa, modRs::KoloneGrida& kolone) {
    // Turns columns on and hides none; registruj is false, so a class that is not registered is
    // not added.
    vidljivost(klasa, kolone, false, true, false);
}
void clsKlase::PodesiNevidljiveKolone(const QString& klasa, modRs::KoloneGrida& kolone) {
    // The reverse: hides columns explicitly marked inactive and turns none on, again without
    // registering anything.
    vidljivost(klasa, kolone, false, false, true);
}

}  // namespace zorel
