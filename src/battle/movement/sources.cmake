target_sources(quorvel_battle PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/Dash.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Movement.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MovementPrediction.cpp)
