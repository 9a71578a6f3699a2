target_sources(quillora_ui PRIVATE)
