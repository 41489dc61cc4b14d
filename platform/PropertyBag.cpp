/*
 * Holds a case-insensitive key-value list in insertion order, found by a linear Find. Reads and
 * writes both append to the access log, the const ReadProperty included.
 */
#include "PropertyBag.h"

namespace halvorn::platform {

PropertyBag::PropertyBag(std::initializer_list<std::pair<QString, QVariant>> entries) {
  for (const auto& [key, value] : entries) {
    const int i = Find(key);
    // A key repeated in the literal, in any case, keeps its first spelling and position but takes
    // the later value.
    if (i >= 0) entries_[i].second = value;
    else entries_.emplace_back(key, value);
  }
}

int PropertyBag::Find(const QString& key) const {
  for (std::size_t i = 0; i < entries_.size(); ++i)
    if (entries_[i].first.compare(key, Qt::CaseInsensitive) == 0) return static_cast<int>(i);
  return -1;
}

QVariant PropertyBag::ReadProperty(const QString& key, const QVariant& defaultValue) const {
  log_ << QStringLiteral("r:") + key;
  const int i = Find(key);
  return i >= 0 ? entries_[i].second : defaultValue;
}

void PropertyBag::WriteProperty(const QString& key, const QVariant& value,
                                const QVariant& defaultValue) {
  log_ << QStringLiteral("w:") + key;
  const int i = Find(key);
  // The log entry is made even when nothing is stored; writing the default removes the key, so
  // ReadProperty then returns whatever default its caller passes.
  if (value == defaultValue) {
    if (i >= 0) entries_.erase(entries_.begin() + i);
    return;
  }
  if (i >= 0) entries_[i].second = value;
  else entries_.emplace_back(key, value);
}

bool PropertyBag::Contains(const QString& key) const { return Find(key) >= 0; }

QStringList PropertyBag::Keys() const {
  QStringList keys;
  for (const auto& e : entries_) keys << e.first;
  return keys;
}

}  // namespace halvorn::platform
