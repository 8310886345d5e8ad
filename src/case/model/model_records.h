#pragma once

#include <vector>

#include "case/model/case_component_model.h"

// What the models that hold others do alike when they are saved, restored and disposed.
namespace tarnwick {

/// The records of those of the models that are a `TModel`.
template <class TModel, class TBase>
auto RecordsOf(const ModelList<TBase>& models) {
    std::vector<decltype(std::declval<TModel>().CopyToSaveData())> records;
    for (const auto& model : ModelsOfKind<TModel>(models)) {
        records.push_back(model->CopyToSaveData());
    }
    return records;
}

/// Reads into each `TModel` the record with its id. The definitions decide which models there are: one without a
/// record stays as it was built, and a record without a model is dropped.
template <class TModel, class TBase, class TRecord>
void ReadRecords(const ModelList<TBase>& models, const std::vector<TRecord>& records) {
    for (const auto& model : ModelsOfKind<TModel>(models)) {
        const auto record = std::ranges::find(records, model->CaseComponentVOIdentifier(), &TRecord::Id);
        if (record != records.end()) {
            model->ReadFromSaveData(*record);
        }
    }
}

template <class TModel>
void DisposeAll(const ModelList<TModel>& models) {
    for (const auto& model : models) {
        model->Dispose();
    }
}

}  // namespace tarnwick
