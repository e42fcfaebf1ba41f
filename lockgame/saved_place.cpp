/*
 * Keeps where the last game was left in a QSettings store: the clock draws that make the same
 * locks again, the stage reached and that stage's lock text. readSavedPlace yields nothing when
 * any value is missing, unreadable or out of range, and the writes sync the store at once.
 */
#include "lockgame/saved_place.h"

#include <QSettings>

#include "lockgame/stage_list.h"

namespace lockgame {
namespace {
// All three keys sit under the "place" group, so forgetSavedPlace removes them together.
const QString kDraws = QStringLiteral("place/clockDraws");
const QString kStage = QStringLiteral("place/stage");
const QString kLock = QStringLiteral("place/lock");
}  // namespace

std::optional<SavedPlace> readSavedPlace(QSettings& store) {
    bool drawsOk = false, stageOk = false;
    SavedPlace place;
    place.clockDraws = store.value(kDraws).toInt(&drawsOk);
    place.stage = store.value(kStage).toInt(&stageOk);
    // Read as raw bytes, so the lock text keeps its Windows-1251 encoding for comparison.
    const QByteArray lock = store.value(kLock).toByteArray();
    place.lockText.assign(lock.constData(), static_cast<size_t>(lock.size()));
    // A store edited by hand or written by another version is no place to go on from.
    if (!drawsOk || !stageOk || place.clockDraws < 0 || place.stage < 2 || place.stage > kStageCount ||
        place.lockText.empty())
        return std::nullopt;
    return place;
}

void writeSavedPlace(QSettings& store, const SavedPlace& place) {
    store.setValue(kDraws, place.clockDraws);
    store.setValue(kStage, place.stage);
    store.setValue(kLock, QByteArray(place.lockText.data(), static_cast<qsizetype>(place.lockText.size())));
    store.sync();
}

void forgetSavedPlace(QSettings& store) {
    store.remove(QStringLiteral("place"));
    store.sync();
}

QString continueCaption(int stage) { return QStringLiteral("Continue at stage %1").arg(stage); }

}  // namespace lockgame
