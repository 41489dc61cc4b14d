#pragma once
// The stored description of a control: its properties by name. Keys are
// matched without regard to letter case, and writing a value equal to its
// default stores nothing (and drops an older entry), so a bag only ever
// holds what differs from the defaults.
#include <QString>
#include <QStringList>
#include <QVariant>
#include <initializer_list>
#include <utility>
#include <vector>

namespace halvorn::platform {

class PropertyBag {
 public:
  PropertyBag() = default;
  // A bag literal, as a window keeps its controls' stored descriptions.
  PropertyBag(std::initializer_list<std::pair<QString, QVariant>> entries);

  // The stored value under `key`, or `defaultValue` when there is none.
  QVariant ReadProperty(const QString& key, const QVariant& defaultValue = {}) const;
  // Stores `value` under `key` unless it equals `defaultValue`.
  void WriteProperty(const QString& key, const QVariant& value, const QVariant& defaultValue = {});

  bool Contains(const QString& key) const;
  QStringList Keys() const;  // as first stored
  int Count() const { return static_cast<int>(entries_.size()); }

  // Every key read or written, in order, prefixed "r:" or "w:". Lets a test
  // see the order in which a control reads and writes its properties.
  const QStringList& AccessLog() const { return log_; }
  void ClearLog() { log_.clear(); }

 private:
  int Find(const QString& key) const;

  std::vector<std::pair<QString, QVariant>> entries_;
  mutable QStringList log_;
};

}  // namespace halvorn::platform
