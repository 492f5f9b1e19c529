// What a writer has read and mapped of one document before anything is written: the transfer
// header with its rows, and how the local document is marked as sent.
#pragma once
#include "exchange/prenos/ZapisPrenosa.h"
#include "exchange/prenos/clsPrenos.h"
#include "stock/dokumenti/OpisDokumenta.h"

#include <QString>
#include <functional>
#include <optional>
#include <vector>

namespace zorel {

struct clsPrenos::PaketSlanja {
    QString kod;                         // the code whose ledger flag marks the document
    int id = 0;                          // the local document
    prenos::ZaglavljePrenosa zaglavlje;  // the sender's pair, the day and time: set on writing
    std::vector<prenos::VrednostPrenosa> stavke;
    std::vector<prenos::PrihodRashodPrenosa> linije;
    std::vector<prenos::RobaPrenosa> roba;
    std::vector<prenos::DodatniPodatak> dodatni;
    // The mark on the main connection; unset: the code's ledger flag set to 1.
    std::function<void()> oznaci;
    // Shown (title "Prenos") after a failure past the header; empty: none, and the result 0.
    QString neuspeh;
    QString izvor;               // the label of the failure's report
    bool brojKakoJeste = false;  // the number sent untrimmed
    bool bezJedinice = false;    // sent without the sending unit
    // The code's booking values as read with the document (unset: the read failed); when not
    // read with it, vrednostiSlanja reads them.
    bool vrednostiProcitane = false;
    std::optional<dokumenti::VrednostiDokumenta> vrednosti;
    void citajVrednosti() {
        vrednosti = dokumenti::citajKnjizneVrednosti(kod, id);
        vrednostiProcitane = true;
    }
};

namespace prenos {
// A document's local reads `citanja` in one transaction on the main database: on PostgreSQL
// they are announced first, so that BEGIN and all of them go in one exchange. False when one
// failed (the transaction could not commit).
bool procitajZajedno(const std::function<void()>& citanja);
}  // namespace prenos

}  // namespace zorel
