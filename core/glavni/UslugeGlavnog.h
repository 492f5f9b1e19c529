// What the main window uses of the folders above core: the firm's legal footer of the printouts,
// the translation of texts and of the window, and the repair of advance links. Each folder
// installs its own at registration; until then the texts stay as written, the footer and the
// window's translation do nothing and the repair answers "Meni nije definisan".
#pragma once
#include <QString>
#include <functional>

class QWidget;

namespace zorel::glavni {

void postaviPodnozjeFirme(std::function<void()> f);
void PostaviPodnozjeFirme();

void postaviPrevodTeksta(std::function<QString(const QString&)> f);
QString PrevediTekst(const QString& tekst);

void postaviPrevodForme(std::function<void(QWidget*)> f);
void PrevediFormu(QWidget* forma);

// "Sredjivanje avansa": incoming, then outgoing advance links.
void postaviSredjivanjeAvansa(std::function<void()> f);
void SredjivanjeAvansa();

}  // namespace zorel::glavni
