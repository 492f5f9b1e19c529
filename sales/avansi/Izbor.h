// A chooser of the advance dialogs, made by name through the dispatcher, prepared and shown
// modally; nullptr (after "Meni nije definisan") when it cannot be made.
#pragma once
#include <QObject>
#include <functional>
#include <memory>

namespace zorel::avansi {

std::unique_ptr<QObject> PrikaziIzbor(const char* ime,
                                      const std::function<void(QObject*)>& pripremi = {});

}  // namespace zorel::avansi
