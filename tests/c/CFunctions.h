/* Every function of lexo/c.h, for test hosts that resolve them at run time:
 * LEXO_C_FUNCTIONS(X) applies X to each name. */

#ifndef LEXO_TESTS_C_FUNCTIONS_H_
#define LEXO_TESTS_C_FUNCTIONS_H_

/* Keeps a host's function pointers and their lookups in step, because one list is expanded for
   both. CHost.c first applies DECLARE at file scope, so lexo_version yields the static pointer
   p_lexo_version, typed from the header's declaration by an unevaluated __typeof__ that needs no
   linking to the library. After Load succeeds, main applies RESOLVE, which looks up the same
   spelling as a string; a name that is not exported stays NULL, fails its CHECK and ends the run
   before any pointer is called. Entries have no separator, so X must supply its own semicolons,
   and every line but the last needs its backslash. */
#define LEXO_C_FUNCTIONS(X) \
  X(lexo_version) \
  X(lexo_pack_loaded) \
  X(lexo_pack_path) \
  X(lexo_pack_language) \
  X(lexo_data_first) \
  X(lexo_data_end) \
  X(lexo_data_next) \
  X(lexo_data_last) \
  X(lexo_data_reverse_end) \
  X(lexo_data_previous) \
  X(lexo_data_from_secondary_number) \
  X(lexo_data_secondary_number) \
  X(lexo_data_has_secondary_number) \
  X(lexo_data_group) \
  X(lexo_data_internal_name) \
  X(lexo_data_long_name) \
  X(lexo_data_short_name) \
  X(lexo_data_from_internal_name) \
  X(lexo_data_from_long_name) \
  X(lexo_data_from_short_name) \
  X(lexo_data_from_any_name) \
  X(lexo_data_check_consistency) \
  X(lexo_data_register) \
  X(lexo_data_unit_group) \
  X(lexo_enum_values) \
  X(lexo_enum_short_name) \
  X(lexo_enum_long_name) \
  X(lexo_enum_from_short_name) \
  X(lexo_enum_from_long_name) \
  X(lexo_enum_from_name) \
  X(lexo_enum_set) \
  X(lexo_unit_group_name) \
  X(lexo_unit_short_name) \
  X(lexo_unit_long_name) \
  X(lexo_unit_internal_name) \
  X(lexo_unit_from_short_name) \
  X(lexo_unit_from_long_name) \
  X(lexo_unit_from_internal_name) \
  X(lexo_unit_from_any_name) \
  X(lexo_units_of_group) \
  X(lexo_groups_of_unit) \
  X(lexo_unit_in_group) \
  X(lexo_unit_displayed_in_group) \
  X(lexo_unit_base_unit) \
  X(lexo_unit_to_base) \
  X(lexo_unit_from_base) \
  X(lexo_unit_convert) \
  X(lexo_north_short_name) \
  X(lexo_north_long_name) \
  X(lexo_north_internal_name) \
  X(lexo_north_from_short_name) \
  X(lexo_north_from_long_name) \
  X(lexo_north_from_internal_name) \
  X(lexo_north_from_any_name) \
  X(lexo_translation_add) \
  X(lexo_translation_long_name) \
  X(lexo_translation_short_name) \
  X(lexo_translation_internal_from_long_name) \
  X(lexo_translation_internal_from_short_name) \
  X(lexo_translation_internal_from_name) \
  X(lexo_signalk_path) \
  X(lexo_signalk_type) \
  X(lexo_signalk_enum_value) \
  X(lexo_signalk_enum_code) \
  X(lexo_signalk_path_of_north) \
  X(lexo_signalk_north_of_path) \
  X(lexo_signalk_path_units) \
  X(lexo_signalk_from) \
  X(lexo_signalk_to) \
  X(lexo_signalk_path_context) \
  X(lexo_signalk_path_member)

#endif /* LEXO_TESTS_C_FUNCTIONS_H_ */
