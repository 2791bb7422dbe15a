/*
 * Names the four value types a dataset column can have.
 */
#pragma once

namespace zeb::data {

enum class FieldType { String, Float, Integer, DateTime };

} // namespace zeb::data
