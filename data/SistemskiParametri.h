// The system parameters: installation-wide options read from the table Parametri at start-up
// and again when the parameter editor closes. Every subsystem tests these values, never the
// table. Until a key is read its value is false, the empty text or 0.
#pragma once
#include <QString>

namespace zorel {

struct SistemskiParametri {
    QString strTipIR;  // layout value of printed documents
    bool blnUslovnaNivelacija = false;
    int lngZlgIdNasLager = 0;  // the stock location "Nas lager"; 0 when none
    bool blnOsvezavatiPazare = false;
    bool blnProveravatiLager = false;
    bool blnPredracunskeKolicine = false;
    QString strPrenos;  // role in data transfer: "KOMITENT" client firm, other non-empty: agency
    bool blnKontrolaNaloga = false;
    bool blnIRBarKod = false;
    bool blnIRSifra = false;
    bool blnIRSifraDob = false;
    bool blnRadiXML = false;
    int lngSirinaFiskalnogIsecka = 0;
    bool blnBarKodCitac = false;
    int lngVisinaZaglavlja = 0;  // letterhead height on prints (twips)
    bool blnIRMultiIzbor = false;
    bool blnIRStaraSifra = false;
    QString strPretragaRobe;  // default search box of article choosers
    bool blnKassaBezPDV = false;
    bool blnKasaUnosCene = false;
    int lngFakturnoOgranicenje = 0;
    bool blnDoprinosiUPrvomDelu = false;
    bool blnKorisnickeAktivnosti = false;  // user-activity logging
    QString strEBanking;
    bool blnURMultiIzbor = false;
    bool blnURBrziIzbor = false;
    bool blnJednosmernoKnjizenje = false;
    bool blnPotpunoZakljucavanje = false;
    bool blnVisejezicnost = false;
    bool blnKR1UKEPU = false;
    bool blnPovezaniAvansiUKIR = false;
    QString strPozicijaKupca;
    bool blnPazariPoNacinimaPlacanja = false;
    QString strLogoPozicija;
    bool blnStriktnaFiskalizacija = false;
    bool blnVirmanSaLinijama = false;
    bool blnPrikazatiKolicineNaKasi = false;
    bool blnKEPUIRUDvaReda = false;
    bool blnTKPazariPoStatusima = false;
    QString strPovecanjeFontova;  // grid font enlargement ("0", "+N")
    QString strMaliPrinter;       // device name of the small receipt printer
};

}  // namespace zorel
