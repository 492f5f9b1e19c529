// Posting an internal dispatch to stock and unposting it, in the common stock frame. The
// journal row is written first; then each line leaves its one sending position at the
// position's average, is rewritten with that average and the position's selling price, and
// (with a receiving location, outside "BREM") enters the receiving location at the same
// average and at the selling price the line carried before the posting; a receiving location at
// selling prices first levels the stock it holds to that price, as a transfer into it does, so
// that its positions stay at quantity x price. The prices of both movements stay on the line,
// so that the reversal takes back exactly what the posting moved.
#include "core/modBaza.h"
#include "core/modOpsti.h"
#include "data/Sesija.h"
#include "data/Sql.h"
#include "data/Tekst.h"
#include "masterdata/klasifikacija/Clanovi.h"
#include "stock/dnevnik/Knjizenje.h"
#include "stock/dnevnik/clsDnevnik.h"
#include "stock/interneotpremnice/InternaOtpremnica.h"
#include "stock/interneotpremnice/clsInternaOtpremnica.h"
#include "stock/lokacije/clsZLG.h"
#include "stock/modLager.h"
#include "stock/nivelacije/PromeneZaDokument.h"
#include "stock/pozicije/clsSLG.h"

namespace zorel {
namespace {

const QString kKodInterneOtpremnice = QStringLiteral("INOTP");

Knjizenje::Dokument dokumentOtpremnice(const InternaOtpremnica& z) {
    return {kKodInterneOtpremnice, z.id, z.redBr, z.datum, z.proknjizenoRob};
}

// The receiving location as posting takes it: none under "BREM".
int ulazniLager(const InternaOtpremnica& z) {
    return sesija().strVrstaDelatnosti.compare(s("BREM"), Qt::CaseInsensitive) == 0 ? 0
                                                                                    : z.zlgIdUlaz;
}

bool upisiCeneOtpremnice(const StavkaInterneOtpremnice& st) {
    return Sql::izmeniJedanRed(
        modBaza::cnBaza(),
        s("UPDATE Sint_Otp SET Sio_Cena = :C, Sio_Prod_Cena = :P, Sio_Prod_Cena_Izlaz = :PI, "
          "Sio_Prod_Cena_Ulaz = :PU WHERE Sio_Id = :Id"),
        {{s("C"), st.cena},
         {s("P"), st.prodCena},
         {s("PI"), st.prodCenaIzlaza},
         {s("PU"), st.prodCenaUlaza},
         {s("Id"), st.id}},
        s("BUS.InternaOtpremnica"));
}

bool upisiUlazOtpremnice(int zioId, int zlgId) {
    return Sql::izvrsi(modBaza::cnBaza(),
                       s("UPDATE Zint_Otp SET Zio_Ulaz_Knjizen = :U WHERE Zio_Id = :Id"),
                       {{s("U"), zlgId}, {s("Id"), zioId}}) == 1;
}

int ulazKnjizen(int zioId) {
    return Sql::skalar(modBaza::cnBaza(),
                       s("SELECT Zio_Ulaz_Knjizen FROM Zint_Otp WHERE Zio_Id = :Id"),
                       {{s("Id"), zioId}})
        .toInt();
}

// The levelling of the stock the receiving location holds at another selling price than the
// lines bring (a location at selling prices only). False when it failed.
bool nivelisiUlaz(const InternaOtpremnica& z, int ulaz,
                  const std::vector<StavkaInterneOtpremnice>& stavke) {
    clsZLG zlg;
    if (!zlg.PostaviSvojstva(ulaz)) return false;
    if (!zlg.blnProdCen) return true;
    std::vector<PromeneZaDokument::Linija> l;
    for (const StavkaInterneOtpremnice& st : stavke)
        l.push_back({.robId = st.robId, .kolicina = st.kolicina, .prodCena = st.prodCena});
    return PromeneZaDokument::nivelisi({kKodInterneOtpremnice, z.id, z.redBr, ulaz, z.datum}, l,
                                       true);
}

}  // namespace

bool clsInternaOtpremnica::knjiziStavke(const InternaOtpremnica& z) {
    IzlistajStavke(z.id);
    if (!rsSlista.IsOpen()) return false;
    const int ulaz = ulazniLager(z);
    const bool brenvik = sesija().strTipIR == QLatin1String("BRENVIK");
    const std::vector<StavkaInterneOtpremnice> stavke = Stavke();
    if (ulaz > 0 && !nivelisiUlaz(z, ulaz, stavke)) return false;
    for (StavkaInterneOtpremnice st : stavke) {
        // Exactly one sending position: none or several fail the whole posting.
        clsSLG izvor;
        if (izvor.PostaviSvojstvaPozicije(z.zlgId, st.robId) < 1) return false;
        const double prodIzlaza = izvor.dblProdCen;
        // After the issue the object holds the position as written (a service moves nothing:
        // the position as loaded).
        clsSLG izdato;
        const int posle =
            izdato.ProknjiziIzlaz(z.zlgId, z.magId, st.robId, st.kolicina, prodIzlaza, 0, 0);
        if (posle == -1) return false;
        const clsSLG& pozicija = posle > 0 ? izdato : izvor;
        const double prodUlaza = st.prodCena;
        st.cena = pozicija.dblProsCen;
        if (!(brenvik && z.zlgIdUlaz > 0 && pozicija.dblProdCen == 0))
            st.prodCena = pozicija.dblProdCen;
        st.prodCenaIzlaza = prodIzlaza;
        st.prodCenaUlaza = ulaz > 0 ? prodUlaza : 0;
        if (!upisiCeneOtpremnice(st)) return false;
        if (ulaz > 0 && clsSLG().ProknjiziUlaz(ulaz, 0, st.robId, st.kolicina, st.cena, prodUlaza,
                                               0, true, true, 0) == -1)
            return false;
    }
    return upisiUlazOtpremnice(z.id, ulaz);
}

bool clsInternaOtpremnica::Proknjizi(int& zioId) {
    const int id = zioId;
    VidiElementarno(id);
    if (!klasifikacija::imaRedova(rsZJedno)) return false;
    rsZJedno.MoveFirst();
    const InternaOtpremnica z = Zaglavlje();
    return Knjizenje::ProknjiziUOkviru(
        dokumentOtpremnice(z), [&] { return knjiziStavke(z); }, Knjizenje::RedDnevnika::PreStavki,
        [id] {
            if (!modLager::ProveriLagerIKarticu(kKodInterneOtpremnice, id))
                modOpsti::PrikaziPoruku(4, 4, s("In Otp"), s("Lager i kartica se ne sla~u!!!"));
        });
}

bool clsInternaOtpremnica::rasknjiziStavke(const InternaOtpremnica& z) {
    IzlistajStavke(z.id);
    if (!rsSlista.IsOpen()) return false;
    // The location the posting received into, whatever the business kind is now.
    const int ulaz = ulazKnjizen(z.id);
    for (const StavkaInterneOtpremnice& st : Stavke()) {
        if (clsSLG().RasknjiziIzlaz(z.zlgId, z.magId, st.robId, st.kolicina, st.cena,
                                    st.prodCenaIzlaza, 0, 0) == -1)
            return false;
        if (ulaz > 0 &&
            clsSLG().RasknjiziUlaz(ulaz, 0, st.robId, st.kolicina, st.cena, st.prodCenaUlaza,
                                   kKodInterneOtpremnice, st.id, 0, 0) == -1)
            return false;
        // The line brings its receiving price again (the posting wrote the sending one over
        // it), so that a posting after this one receives at it.
        if (ulaz > 0 && Sql::izvrsi(modBaza::cnBaza(),
                                    s("UPDATE Sint_Otp SET Sio_Prod_Cena = :P WHERE Sio_Id = :Id"),
                                    {{s("P"), st.prodCenaUlaza}, {s("Id"), st.id}}) != 1)
            return false;
    }
    // The levelling made for the receipt goes back with it.
    if (ulaz > 0 && !PromeneZaDokument::ponisti(kKodInterneOtpremnice, z.id, false)) return false;
    return upisiUlazOtpremnice(z.id, 0);
}

bool clsInternaOtpremnica::Rasknjizi(int& zioId) {
    const int id = zioId;
    Vidi(id);
    if (!klasifikacija::imaRedova(rsZJedno)) return false;
    rsZJedno.MoveFirst();
    const InternaOtpremnica z = Zaglavlje();
    if (!z.proknjizenoRob) {
        if (!clsDnevnik().ProveraZaRasknjizavanje(kKodInterneOtpremnice, id, z.datum))
            modOpsti::PrikaziGresku(s("Dnevnik knji`enja"),
                                    s("Rasknji`avanje nije dozvoljeno. Otvorite dnevnik."));
        return false;
    }
    return Knjizenje::RasknjiziUOkviru(dokumentOtpremnice(z), [&] { return rasknjiziStavke(z); });
}

}  // namespace zorel
