/*
 * Runs the stored procedures for voucher lines and their link records and keeps what they return
 * in the record sets of clsSKN. A member builds a list of named parameters and hands it, through a
 * DBAccess that lives for that call alone, to one procedure. Calls wrapped in tiho give back the
 * fallback value without a message, while those wrapped in prijavi report the error under
 * kIzvorSKN first. Several members fill the same set, rsLista or rsPovezi, so a caller must finish
 * with one result before asking for the next. Nothing else is carried from one call to another.
 */
#include "ledger/nalozi/clsSKN.h"

#include "core/Parametri.h"
#include "core/modOpsti.h"
#include "core/modStandardneFunkcije.h"
#include "data/DBAccess.h"
#include "data/Sesija.h"
#include "ledger/nalozi/Clanovi.h"

namespace zorel {
namespace {
using namespace nalozi;
const QString kIzvorSKN = QStringLiteral("Stv_KN");
using parametri::firma;

// A list member: the procedure's rows into the set; whether it is open.
bool listaSKN(const char* clan, RecordSet& rs, const char* procedura,
              const modOpsti::ListaParametara& l) {
    // The result tells whether the set is open, not whether it has rows, so a caller still has to
    // test for an empty list. When the procedure call throws, the assignment is never reached and
    // rs keeps the rows of the previous call, which is why false must be checked before rs is
    // read.
    return tiho(kIzvorSKN, clan, false, [&] {
        DBAccess dba;
        rs = dba.RunSPReturnRS(QLatin1String(procedura), l);
        return rs.IsOpen();
    });
}
// Serves the members that have no rows to hand back. False stands both for a procedure that
// refused and for a call that failed, and as no message is shown the caller cannot tell the two
// apart.
bool komanda(const char* clan, const char* procedura, const modOpsti::ListaParametara& l) {
    return tiho(kIzvorSKN, clan, false, [&] {
        DBAccess dba;
        return dba.RunSP(QLatin1String(procedura), l);
    });
}
// The values of a link record after its line.
modOpsti::ListaParametara vrednostiPoveza(int lngKonId, int lngKonIdVeza, int lngOjId, int lngPlId,
                                          const QDateTime& dtDatDok, const QDateTime& dtDatKnj,
                                          double dblDuguje, double dblPotrazuje) {
    // DodajPovez and IzmeniPovez both append these eight values to their own leading keys, so a
    // column added here reaches the insert and the update together and both procedures must accept
    // it.
    return {ceo("@KonId", lngKonId),    ceo("@KonIdVeza", lngKonIdVeza), ceo("@OjId", lngOjId),
            ceo("@PlId", lngPlId),      datum("@DatDok", dtDatDok),      datum("@DatKnj", dtDatKnj),
            broj("@Duguje", dblDuguje), broj("@Potrazuje", dblPotrazuje)};
}
// The firm and the two day bounds open the parameter list of the three period overviews; the
// grouped ones add their account and document type after them.
modOpsti::ListaParametara periodSKN(const QDateTime& dtOd, const QDateTime& dtDo) {
    return {firma(), datum("@Od", odDatuma(dtOd)), datum("@Do", doDatuma(dtDo))};
}
}  // namespace

clsSKN::clsSKN()
    : rsLista(RecordSet::napravi({})),
      rsJedan(RecordSet::napravi({})),
      rsRekapitulacija(RecordSet::napravi({})),
      rsPovezi(RecordSet::napravi({})),
      rsPovez(RecordSet::napravi({})),
      rsSumePoveza(RecordSet::napravi({})) {}

// Closes the six sets through pointers, since a braced list of the sets themselves would hold
// copies and leave the members open. A record set added to the class has to be added here too.
clsSKN::~clsSKN() {
    for (RecordSet* rs :
         {&rsLista, &rsJedan, &rsRekapitulacija, &rsPovezi, &rsPovez, &rsSumePoveza})
        modStandardneFunkcije::ZatvoriRs(*rs);
}

bool clsSKN::Izlistaj(int lngZknId) {
    return listaSKN("Izlistaj", rsLista, "s_Stv_KN_Lista", {ceo("@ZknId", lngZknId)});
}

bool clsSKN::IzlistajSinteticki(int lngZknId) {
    return listaSKN("IzlistajSinteticki", rsLista, "s_SKN_Lista_Sinteticka",
                    {ceo("@ZknId", lngZknId)});
}

bool clsSKN::IzlistajRekapitulacijuPoKontimaIOJ(int lngZknId) {
    return listaSKN("IzlistajRekapitulacijuPoKontimaIOJ", rsRekapitulacija,
                    "s_SKN_Rekapitulacija_Po_Kontima_I_OJ", {ceo("@ZknId", lngZknId)});
}

bool clsSKN::Vidi(int lngSknId) {
    return listaSKN("Vidi", rsJedan, "s_Stv_KN_Vidi", {ceo("@SknId", lngSknId)});
}

int clsSKN::Dodaj(int lngZknId, int lngKonId, int lngPlId, int lngFlId, int lngOjId,
                  double dblDuguje, double dblPotrazuje, const QString& strNapomena,
                  const QString& strVeza, int lngSknIdVezan, int lngTknId, int lngRedBr) {
    // The procedure's integer is passed on unchanged, so the caller can meet a real id, -1 or the
    // fallback 0; only a value above 0 is a written line. With the default lngRedBr of 0 the
    // procedure picks the ordinal itself.
    return prijavi(kIzvorSKN, "Dodaj", 0, [&] {
        DBAccess dba;
        return dba.RunSPReturnInteger(
            QStringLiteral("s_Stv_KN_Dodaj"),
            {ceo("@ZknId", lngZknId), ceo("@KonId", lngKonId), ceo("@PlId", lngPlId),
             ceo("@FlId", lngFlId), ceo("@OjId", lngOjId), broj("@Duguje", dblDuguje),
             broj("@Potrazuje", dblPotrazuje), tekst("@Napomena", 50, strNapomena),
             tekst("@Veza", 50, strVeza), ceo("@SknIdVezan", lngSknIdVezan),
             ceo("@TknId", lngTknId), ceo("@RedBr", lngRedBr)});
    });
}

namespace {
// The parameters of s_Stv_KN_Dodaj_Sve: a comma list per column, one entry per line.
modOpsti::ListaParametara stavkeSKN(int lngZknId, const std::vector<clsSKN::NovaStavka>& stavke) {
    // One list per column, all filled in the same pass, so position n in each of the seven belongs
    // to line n. Lines with accounts 12 and 15 and debits 100.5 and 0 give l[0] = 12, 15 and l[4]
    // = 100.5, 0.
    QStringList l[7];
    // Hides the parameter helper of the same name inside this function. QString::number ignores
    // the user's locale and writes a decimal point, so an amount cannot be split by the comma that
    // separates entries, and the shortest form still reads back as the same double.
    const auto broj = [](double x) {
        return QString::number(x, 'g', QLocale::FloatingPointShortest);
    };
    for (const clsSKN::NovaStavka& st : stavke) {
        l[0] << QString::number(st.konId);
        l[1] << QString::number(st.plId);
        l[2] << QString::number(st.flId);
        l[3] << QString::number(st.ojId);
        l[4] << broj(st.duguje);
        l[5] << broj(st.potrazuje);
        l[6] << QString::number(st.redBr);
    }
    // The names pair with l[0] to l[6] by index alone: swapping "@Duguje" and "@Potrazuje" here
    // without swapping l[4] and l[5] would post debits as credits. A new column needs a name, a
    // list and a higher loop bound.
    static const char* const imena[] = {"@KonId",  "@PlId",      "@FlId", "@OjId",
                                        "@Duguje", "@Potrazuje", "@RedBr"};
    modOpsti::ListaParametara listaSKN{ceo("@ZknId", lngZknId)};
    for (int k = 0; k < 7; ++k) listaSKN << parametri::lista(imena[k], l[k]);
    return listaSKN;
}
}  // namespace

QList<int> clsSKN::DodajSve(int lngZknId, const std::vector<NovaStavka>& stavke) {
    // Errors are reported under the member name "Dodaj", the same as for a single line.
    return prijavi(kIzvorSKN, "Dodaj", QList<int>(), [&] {
        DBAccess dba;
        QList<int> ids =
            dba.RunSPReturnIds(QStringLiteral("s_Stv_KN_Dodaj_Sve"), stavkeSKN(lngZknId, stavke));
        // Callers match ids to lines by position, so a partial list is useless: three lines and
        // two ids give an empty list. The cast keeps the comparison between signed sizes.
        if (ids.size() != qsizetype(stavke.size())) ids.clear();
        return ids;
    });
}

bool clsSKN::UpisiSve(int lngZknId, const std::vector<NovaStavka>& stavke) {
    // The activity log records each added line by its id.
    if (sesija().blnKorisnickeAktivnosti || stavke.empty())
        return DodajSve(lngZknId, stavke).size() == qsizetype(stavke.size());
    // The returned ids are ignored here, so true means only that the call raised nothing. The
    // other branch compares counts instead: after an error DodajSve gives 0 ids, which differs
    // from the number of lines.
    return prijavi(kIzvorSKN, "Dodaj", false, [&] {
        DBAccess dba;
        // stavkeSKN returns its list by value, so the extra flag is added to this call's
        // parameters only and DodajSve still asks for ids.
        dba.RunSPReturnIds(QStringLiteral("s_Stv_KN_Dodaj_Sve"), stavkeSKN(lngZknId, stavke)
                                                                     << logicki("@BezIdova", true));
        return true;
    });
}

bool clsSKN::Izmeni(int lngSknId, int lngKonId, int lngPlId, int lngFlId, int lngOjId,
                    double dblDuguje, double dblPotrazuje, const QString& strNapomena,
                    const QString& strVeza, int lngTknId) {
    // Neither the voucher id nor the ordinal is sent, unlike in Dodaj. The remaining columns are
    // all sent, so a caller changing one amount must pass the other values as they were read.
    return prijavi(kIzvorSKN, "Izmeni", false, [&] {
        DBAccess dba;
        return dba.RunSP(QStringLiteral("s_Stv_KN_Izmeni"),
                         {ceo("@SknId", lngSknId), ceo("@KonId", lngKonId), ceo("@PlId", lngPlId),
                          ceo("@FlId", lngFlId), ceo("@OjId", lngOjId), broj("@Duguje", dblDuguje),
                          broj("@Potrazuje", dblPotrazuje), tekst("@Napomena", 50, strNapomena),
                          tekst("@Veza", 50, strVeza), ceo("@TknId", lngTknId)});
    });
}

bool clsSKN::Brisi(int lngSknId) {
    return komanda("Brisi", "s_Stv_KN_Brisi", {ceo("@SknId", lngSknId)});
}

bool clsSKN::SaberiStavke(int lngZknId) {
    return komanda("SaberiStavke", "s_Zkn_Saberi_Stavke", {ceo("@ZknId", lngZknId)});
}

bool clsSKN::IzlistajPoveze(int lngSknId) {
    return listaSKN("IzlistajPoveze", rsPovezi, "s_Povezi_Lista",
                    {firma(), ceo("@SknId", lngSknId)});
}

bool clsSKN::IzlistajSumePoveza(int lngSknId) {
    return listaSKN("IzlistajSumePoveza", rsSumePoveza, "s_Povezi_Sume_Lista",
                    {firma(), ceo("@SknId", lngSknId)});
}

bool clsSKN::IzlistajPovezePoStavkama(const QDateTime& dtOd, const QDateTime& dtDo) {
    return listaSKN("IzlistajPovezePoStavkama", rsPovezi, "s_Povezi_Pregled_Po_Stavkama",
                    periodSKN(dtOd, dtDo));
}

bool clsSKN::IzlistajPovezePoStavkamaGrupisanoPoVezanimKontima(const QDateTime& dtOd,
                                                               const QDateTime& dtDo, int lngKonId,
                                                               int lngDokId) {
    // Sends the same five parameters as the grouping by organisational unit; only the procedure
    // differs, and either result replaces the rows in rsPovezi.
    return listaSKN("IzlistajPovezePoStavkamaGrupisanoPoVezanimKontima", rsPovezi,
                    "s_Povezi_Pregled_Po_Stavkama_Grupisano_Po_Vezanim_Kontima",
                    periodSKN(dtOd, dtDo) + modOpsti::ListaParametara{ceo("@KonId", lngKonId),
                                                                      ceo("@DokId", lngDokId)});
}

bool clsSKN::IzlistajPovezePoStavkamaGrupisanoPoOJ(const QDateTime& dtOd, const QDateTime& dtDo,
                                                   int lngKonId, int lngDokId) {
    return listaSKN("IzlistajPovezePoStavkamaGrupisanoPoOJ", rsPovezi,
                    "s_Povezi_Pregled_Po_Stavkama_Grupisano_Po_OJ",
                    periodSKN(dtOd, dtDo) + modOpsti::ListaParametara{ceo("@KonId", lngKonId),
                                                                      ceo("@DokId", lngDokId)});
}

bool clsSKN::VidiPovez(int lngPovId) {
    return listaSKN("VidiPovez", rsPovez, "s_Povezi_Vidi", {ceo("@PovId", lngPovId)});
}

int clsSKN::DodajPovez(int lngSknId, int lngKonId, int lngKonIdVeza, int lngOjId, int lngPlId,
                       const QDateTime& dtDatDok, const QDateTime& dtDatKnj, double dblDuguje,
                       double dblPotrazuje) {
    return prijavi(kIzvorSKN, "DodajPovez", 0, [&] {
        DBAccess dba;
        // The firm is sent only when a link record is created; IzmeniPovez identifies the record
        // by "@PovId" instead.
        return dba.RunSPReturnInteger(
            QStringLiteral("s_Povezi_Dodaj"),
            modOpsti::ListaParametara{firma(), ceo("@SknId", lngSknId)} +
                vrednostiPoveza(lngKonId, lngKonIdVeza, lngOjId, lngPlId, dtDatDok, dtDatKnj,
                                dblDuguje, dblPotrazuje));
    });
}

bool clsSKN::IzmeniPovez(int lngPovId, int lngSknId, int lngKonId, int lngKonIdVeza, int lngOjId,
                         int lngPlId, const QDateTime& dtDatDok, const QDateTime& dtDatKnj,
                         double dblDuguje, double dblPotrazuje) {
    return prijavi(kIzvorSKN, "IzmeniPovez", false, [&] {
        DBAccess dba;
        return dba.RunSP(
            QStringLiteral("s_Povezi_Izmeni"),
            modOpsti::ListaParametara{ceo("@PovId", lngPovId), ceo("@SknId", lngSknId)} +
                vrednostiPoveza(lngKonId, lngKonIdVeza, lngOjId, lngPlId, dtDatDok, dtDatKnj,
                                dblDuguje, dblPotrazuje));
    });
}

bool clsSKN::BrisiPovez(int lngPovId) {
    return komanda("BrisiPovez", "s_Povezi_Brisi", {ceo("@PovId", lngPovId)});
}

bool clsSKN::IzlistajPovezeZaPregled(int lngDokId, const QDateTime& dtOd, const QDateTime& dtDo,
                                     int lngTknId, const QDateTime& dtOdKnj,
                                     const QDateTime& dtDoKnj) {
    // Two independent periods: "@Od" and "@Do" bound the document date, "@OdKnj" and "@DoKnj" the
    // posting date. Swapping the pairs would still compile, as all four are QDateTime.
    return listaSKN("IzlistajPovezeZaPregled", rsLista, "s_Povezi_Pregled",
                    {firma(), ceo("@DokId", lngDokId), datum("@Od", odDatuma(dtOd)),
                     datum("@Do", doDatuma(dtDo)), ceo("@TknId", lngTknId),
                     datum("@OdKnj", odDatuma(dtOdKnj)), datum("@DoKnj", doDatuma(dtDoKnj))});
}

bool clsSKN::IzlistajPovezeZaPregledStavke(int lngZknId, const QString& strSknVeza, int lngPlId) {
    return listaSKN(
        "IzlistajPovezeZaPregledStavke", rsPovezi, "s_Povezi_Pregled_Stavke",
        {ceo("@ZknId", lngZknId), tekst("@SknVeza", 50, strSknVeza), ceo("@PlId", lngPlId)});
}

bool clsSKN::IzlistajPovezeZaIzbor(int lngPlId) {
    // Does not go through listaSKN because that helper is silent, and a failure here has to be
    // reported. The rows land in rsLista, so voucher lines listed there earlier are replaced.
    return prijavi(kIzvorSKN, "IzlistajPovezeZaIzbor", false, [&] {
        DBAccess dba;
        rsLista =
            dba.RunSPReturnRS(QStringLiteral("s_Povezi_Izbor"), {firma(), ceo("@PlId", lngPlId)});
        return rsLista.IsOpen();
    });
}

bool clsSKN::PrenosPoveza(int lngSknIdIzvor, int lngZknIdCilj, int lngSknIdCilj) {
    // Keyed by the source line, so it covers that line's link records as a group;
    // PrenosStavkePoveza is keyed by one "@PovId". Both name the target by voucher and line, and
    // the two ids must belong together.
    return komanda("PrenosPoveza", "s_Povezi_Prenos",
                   {ceo("@SknIdIzvor", lngSknIdIzvor), ceo("@ZknIdCilj", lngZknIdCilj),
                    ceo("@SknIdCilj", lngSknIdCilj)});
}

bool clsSKN::PrenosStavkePoveza(int lngPovId, int lngZknIdCilj, int lngSknIdCilj) {
    return komanda("PrenosStavkePoveza", "s_Povezi_Prenos_Stavke",
                   {ceo("@PovId", lngPovId), ceo("@ZknIdCilj", lngZknIdCilj),
                    ceo("@SknIdCilj", lngSknIdCilj)});
}

}  // namespace zorel
